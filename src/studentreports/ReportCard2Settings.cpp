/*
 * Moves report card #2's school texts and display switches between the user's profile, the class
 * document and the Configure dialog. Opening a card either runs Configure or only asks the
 * trimester question, then goes through the GPA scale and the school message, and finally reads
 * everything back with Load. The steps hand results to each other through the profile rather than
 * through return values, so each one must store its answer before the next reads its switch. The
 * class's copies change along with the profile, and only a real difference in a copy marks the
 * document modified.
 */
#include "studentreports/ReportCard2Settings.h"

#include "document/CGDoc.h"
#include "model/FormatHelpers.h"
#include "platform/Profile.h"

namespace {

constexpr ProfileKey kCardKey = ProfileKey::ReportCardSetting;

QString CardSection(const char* key)
{
    return ProfileKeys::Section(kCardKey, QString::fromLatin1(key));
}

QString CardName(const char* key)
{
    return ProfileKeys::Name(kCardKey, QString::fromLatin1(key));
}

int CardInt(const Profile& profile, const char* key, int missing = 0)
{
    return profile.GetInt(CardSection(key), CardName(key), missing);
}

QString CardText(const Profile& profile, const char* key, const QString& missing = {})
{
    return profile.GetString(CardSection(key), CardName(key), missing);
}

// The profile takes the value before the entry name, the reverse of this helper's own order.
void SetCardInt(Profile& profile, const char* key, int value)
{
    profile.Set(kCardKey, value, QString::fromLatin1(key));
}

void SetCardText(Profile& profile, const char* key, const QString& value)
{
    profile.Set(kCardKey, value, QString::fromLatin1(key));
}

// The stored text, or the class's copy when the profile leaves it empty.
QString Card2TextOrCopy(const Profile& profile, const char* key, const QString& copy)
{
    const QString stored = CardText(profile, key);
    return stored.isEmpty() ? copy : stored;
}

// A header school name wins over both the profile and the class's copy.
QString Card2SchoolName(const Profile& profile, const CGDoc& doc, const QString& headerSchool)
{
    return headerSchool.isEmpty() ? Card2TextOrCopy(profile, "SchoolName", doc.m_reports.schoolName) : headerSchool;
}

// The conversion to int drops the fraction, so a margin read as 7.9 gives 7 lines.
int Card2WholeLines(const QString& text)
{
    return int(TextToDouble(text));
}

// The school message as it is kept: at most 120 characters.
QString Card2KeptMessage(const QString& text)
{
    return text.left(ReportCard2Settings::kMessageLength);
}

// Asks the school message and keeps the answer: a confirmed text is stored and shown; an
// empty confirmed text turns the message off where `emptyTurnsOff` (the Configure button)
// and stays on otherwise; "No Message" turns it off.
void Card2AskSchoolMessage(ReportCard2Steps& steps, Profile& profile, CGDoc& doc, bool emptyTurnsOff)
{
    const std::optional<QString> answer = steps.SchoolMessage(CardText(profile, "SchoolMessage"));
    // Declining only clears the switch. The stored text stays in the profile and is offered again
    // at the next question.
    if (!answer || (emptyTurnsOff && answer->isEmpty())) {
        SetCardInt(profile, "DisplaySchoolComment", 0);
        return;
    }
    QString message = Card2KeptMessage(*answer);
    // Each line break becomes one blank, so the text keeps its length and the cut to 120
    // characters still holds.
    if (emptyTurnsOff)
        message.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    // The comparison keeps a class whose message is confirmed unchanged from being marked
    // modified.
    if (doc.m_reports.schoolMessage != message) {
        doc.m_reports.schoolMessage = message;
        doc.SetModified(true, false);
    }
    SetCardText(profile, "SchoolMessage", message);
    SetCardInt(profile, "DisplaySchoolComment", 1);
}

// Reads the stored year type, so a new choice in the dialog must be stored before this runs. A
// profile without the entry counts as a quarter year and asks nothing.
void Card2AskTrimester(ReportCard2Steps& steps, Profile& profile)
{
    if (CardInt(profile, "QuarterSystem", 1) == 0)
        SetCardInt(profile, "TrimesterAve", steps.AskTrimesterAverage() ? 1 : 0);
}

// The school texts as the card and its Configure dialog both show them: the profile's, else
// the class's copy (the grading period falls back on the class's term).
void Card2ReadSchoolTexts(const Profile& profile, const CGDoc& doc, const QString& headerSchool, ReportCard2Shown& texts)
{
    const ReportSettings& copy = doc.m_reports;
    texts.schoolName = Card2SchoolName(profile, doc, headerSchool);
    texts.principalName = Card2TextOrCopy(profile, "PrincipalName", copy.principalName);
    texts.counselorName = Card2TextOrCopy(profile, "CounselorName", copy.counselorName);
    // The fallback here is the class's term name, not the grading period copy that Store writes.
    texts.gradingPeriod = Card2TextOrCopy(profile, "GradingPeriod", doc.m_info.termName);
    texts.schoolPhone = Card2TextOrCopy(profile, "SchoolPhone", copy.schoolPhone);
    texts.schoolYear = Card2TextOrCopy(profile, "SchoolYear", copy.schoolYear);
    texts.schoolAddress = Card2TextOrCopy(profile, "SchoolAddress", copy.schoolAddress);
    texts.cityStateZip = Card2TextOrCopy(profile, "CityStateZip", copy.cityStateZip);
}

} // namespace

ReportCard2Settings ReportCard2Settings::Load(const Profile& profile, const CGDoc& doc, const QString& headerSchool)
{
    ReportCard2Settings settings;
    Card2ReadSchoolTexts(profile, doc, headerSchool, settings);
    settings.displayGpa = CardInt(profile, "DisplayGPA");
    settings.quarterSystem = CardInt(profile, "QuarterSystem", settings.quarterSystem);
    settings.displayPercent = CardInt(profile, "DisplayPercent");
    // The default is passed as text so that a missing margin and a typed one take the same
    // conversion.
    settings.topMargin = Card2WholeLines(CardText(profile, "TopMargin", QString::number(kTopMarginLines)));
    settings.autoDisplay = CardInt(profile, "autoDisplay");
    // Any nonzero stored value becomes 1, while the other switches are passed on as stored.
    settings.displayYearEndAverage = CardInt(profile, "DisplayYearEndAver") != 0 ? 1 : 0;
    settings.trimesterAverage = CardInt(profile, "TrimesterAve", settings.trimesterAverage);
    settings.schoolMessage = Card2KeptMessage(CardText(profile, "SchoolMessage"));
    settings.displaySchoolMessage = CardInt(profile, "DisplaySchoolComment");
    return settings;
}

ReportCard2Settings ReportCard2Settings::Open(ReportCard2Steps& steps, Profile& profile, CGDoc& doc,
    const QString& headerSchool)
{
    // Read before Configure runs, because the dialog can store a new auto-display value. The old
    // value must still decide below whether the message question is left out.
    const bool configured = CardInt(profile, "autoDisplay") != 0;
    if (configured)
        Configure(steps, profile, doc, headerSchool);
    else
        Card2AskTrimester(steps, profile);
    // Read after the dialog, so a GPA switch changed there already counts for this opening.
    if (CardInt(profile, "DisplayGPA") != 0)
        steps.SetGpaScale(false);
    // The Configure dialog has just asked the school message.
    if (!configured && CardInt(profile, "DisplaySchoolComment") != 0)
        Card2AskSchoolMessage(steps, profile, doc, false);
    // Loading last lets the card show what the steps above have just stored.
    return Load(profile, doc, headerSchool);
}

void ReportCard2Settings::Configure(ReportCard2Steps& steps, Profile& profile, CGDoc& doc, const QString& headerSchool)
{
    // The dialog edits this local copy, so leaving it without OK touches neither the profile nor
    // the class.
    ReportCard2Configuration configuration = ForDialog(profile, doc, headerSchool);
    if (!steps.Configure(configuration))
        return;
    // Must come before the trimester question, which looks up the year type in the profile.
    Store(profile, doc, configuration);
    if (configuration.reconfigureGpa)
        steps.SetGpaScale(true);
    Card2AskTrimester(steps, profile);
    if (configuration.displaySchoolMessage)
        Card2AskSchoolMessage(steps, profile, doc, true);
}

ReportCard2Configuration ReportCard2Settings::ForDialog(const Profile& profile, const CGDoc& doc,
    const QString& headerSchool)
{
    ReportCard2Configuration configuration;
    Card2ReadSchoolTexts(profile, doc, headerSchool, configuration);
    configuration.displayGpa = CardInt(profile, "DisplayGPA");
    // The radio index runs opposite to the stored switch: a stored 1 (quarters) selects index 0,
    // and a stored 0 selects index 1. Store turns it back.
    configuration.trimesterChoice = CardInt(profile, "QuarterSystem", 1) != 0 ? 0 : 1;
    configuration.displayPercent = CardInt(profile, "DisplayPercent");
    configuration.displaySchoolMessage = CardInt(profile, "DisplaySchoolComment");
    // Handed over as text without conversion, so the dialog shows the margin just as it was typed.
    configuration.topMargin = CardText(profile, "TopMargin");
    configuration.dontShowAgain = CardInt(profile, "autoDisplay") == 0 ? 1 : 0;
    configuration.displayYearEndAverage = CardInt(profile, "DisplayYearEndAver");
    return configuration;
}

// Writes every profile entry even when nothing differs. A text cleared in the dialog is cleared in
// the class's copy too, so the old copy does not come back as the fallback at the next load. The
// grading period is the exception, since an empty one shows the class's term again.
void ReportCard2Settings::Store(Profile& profile, CGDoc& doc, const ReportCard2Configuration& configuration)
{
    ReportSettings& copy = doc.m_reports;
    // Each row ties a profile entry to the dialog's text and the class's copy. The text is held by
    // reference, so the table is valid only while the configuration lives, which covers this call.
    const struct {
        const char* key;
        const QString& text;
        QString* copy;
    } texts[] = {
        {"SchoolName", configuration.schoolName, &copy.schoolName},
        {"PrincipalName", configuration.principalName, &copy.principalName},
        {"CounselorName", configuration.counselorName, &copy.counselorName},
        {"GradingPeriod", configuration.gradingPeriod, &copy.gradingPeriod},
        {"SchoolPhone", configuration.schoolPhone, &copy.schoolPhone},
        {"SchoolYear", configuration.schoolYear, &copy.schoolYear},
        {"SchoolAddress", configuration.schoolAddress, &copy.schoolAddress},
        {"CityStateZip", configuration.cityStateZip, &copy.cityStateZip},
    };
    SetCardInt(profile, "DisplayGPA", configuration.displayGpa);
    bool changed = false;
    for (const auto& text : texts) {
        // The comparison has to precede the assignment, or no difference would ever be found. Once
        // one text differs the later comparisons are skipped, but the assignments still run for
        // each row.
        changed = changed || *text.copy != text.text;
        *text.copy = text.text;
        SetCardText(profile, text.key, text.text);
    }
    SetCardInt(profile, "QuarterSystem", configuration.trimesterChoice == 0 ? 1 : 0);
    // Stored inverted: a ticked "don't show again" gives 0, which makes Open skip the dialog next
    // time.
    SetCardInt(profile, "autoDisplay", configuration.dontShowAgain ? 0 : 1);
    SetCardInt(profile, "DisplayPercent", configuration.displayPercent);
    SetCardInt(profile, "DisplaySchoolComment", configuration.displaySchoolMessage);
    SetCardText(profile, "TopMargin", configuration.topMargin);
    SetCardInt(profile, "DisplayYearEndAver", configuration.displayYearEndAverage ? 1 : 0);
    // Only the class's copies belong to the document, so changed switches or a new margin alone do
    // not mark it modified.
    if (changed)
        doc.SetModified(true, false);
}
