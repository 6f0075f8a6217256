#pragma once

#include <QString>

#include <optional>

class CGDoc;
class Profile;

// What report card #2 shows and its Configure dialog edits alike: the school texts and the
// display switches.
struct ReportCard2Shown {
    int displayGpa = 0;
    QString schoolName;
    QString principalName;
    QString counselorName;
    QString gradingPeriod;
    QString schoolPhone;
    int displayPercent = 0;
    int displaySchoolMessage = 0;
    QString schoolYear;
    QString schoolAddress;
    QString cityStateZip;
    int displayYearEndAverage = 0;
};

// What the Configure dialog of report card #2 shows and returns, as the dialog holds it:
// the radio index 0 is the semester year, the tick "don't show again" is the opposite of
// the stored auto-display switch, and the top margin is the text typed.
struct ReportCard2Configuration : ReportCard2Shown {
    int trimesterChoice = 0; // 0: semesters of two quarters, 1: trimesters
    int dontShowAgain = 0;
    QString topMargin;
    int reconfigureGpa = 0;
};

// The questions the settings of report card #2 may ask: the Configure dialog, whether a
// trimester year shows its average, the school message and the GPA scale. The class
// window answers with its dialogs, a test from a script.
class ReportCard2Steps
{
public:
    virtual ~ReportCard2Steps() = default;
    // False: the dialog was closed without OK.
    virtual bool Configure(ReportCard2Configuration& configuration) = 0;
    virtual bool AskTrimesterAverage() = 0;
    // The message confirmed; none for "No Message" or a closed dialog.
    virtual std::optional<QString> SchoolMessage(const QString& stored) = 0;
    // Grading > Set GPA Scale's dialog: always when asked, else when a threshold is missing.
    virtual void SetGpaScale(bool ask) = 0;
};

// Report card #2's school texts and display switches. They are kept per user in the
// profile's "ReportCard" section; the class keeps a copy of the school texts, which fills
// a text the profile leaves empty (the grading period falls back on the class's term).
// When the program's report header carries a school name, that name is the school's.
struct ReportCard2Settings : ReportCard2Shown {
    static constexpr int kMessageLength = 120;
    static constexpr int kTopMarginLines = 10; // a card never configured

    int quarterSystem = 1; // 1: quarters with semesters, 0: trimesters
    int topMargin = kTopMarginLines;
    int autoDisplay = 0;
    int trimesterAverage = 0;
    QString schoolMessage;

    // The stored settings, without asking anything: what a card is drawn with.
    static ReportCard2Settings Load(const Profile& profile, const CGDoc& doc, const QString& headerSchool);

    // Opening the card: the Configure dialog when the teacher asked for it to open by
    // itself, the trimester question of a trimester year, the GPA scale when it is shown
    // and incomplete, and the school message when it is shown.
    static ReportCard2Settings Open(ReportCard2Steps& steps, Profile& profile, CGDoc& doc, const QString& headerSchool);
    // The Configure button. Closing the dialog without OK changes nothing and asks nothing
    // more; OK stores the dialog, then the trimester question and the school message
    // follow as their switches say.
    static void Configure(ReportCard2Steps& steps, Profile& profile, CGDoc& doc, const QString& headerSchool);

    // The dialog as the stored settings fill it.
    static ReportCard2Configuration ForDialog(const Profile& profile, const CGDoc& doc, const QString& headerSchool);
    // Stores the dialog's values in the profile and the class's copies.
    static void Store(Profile& profile, CGDoc& doc, const ReportCard2Configuration& configuration);
};
