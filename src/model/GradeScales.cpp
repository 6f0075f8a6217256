/*
 * Moves grade scales between a class and the profile, and describes a scale as a line of text.
 * Loading and saving pick the same target: the class's rubric when it is standards-based,
 * otherwise the subject's letter scale, each under its own profile key. Both use one tab-separated
 * format of text and minimum in turn, so what ScaleText writes is what LoadDefaultGradeScales
 * splits. GradingScaleTextOf chooses between RubricBands and LetterBands by the same class flag.
 */
#include "model/GradeScales.h"

#include "model/CGBGradeConverter.h"
#include "model/CGBSubject.h"
#include "model/ClassRecords.h"
#include "model/FormatHelpers.h"
#include "platform/Profile.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace {

using Scale = std::vector<std::shared_ptr<CGBGradeConverter>>;

// Thirteen letters from the highest minimum down, then five entries with an empty letter, which
// make up the 18 of kLetterEntries. LetterBands relies on this order and on the empty letter as
// the end mark.
const QString kLetterDefault = QStringLiteral(
    "A+\t97.5\tA\t93.5\tA-\t89.5\tB+\t87.5\tB\t83.5\tB-\t79.5\tC+\t77.5\tC\t73.5\tC-\t69.5\tD+\t67.5\tD\t63.5\t"
    "D-\t59.5\tF\t0.0\t\t0.0\t\t0.0\t\t0.0\t\t0.0\t\t0.0\t\t\t\t\t");
const QString kRubricDefault = QStringLiteral(
    "Exceeds Grade Level Expectations\t4\tProficient in Grade Level Expectations\t3\t"
    "Meets Basic Grade Level Expectation\t2\tBelow Grade Level\t1\t\t\t\t\t\t\t\t");
constexpr int kLetterEntries = 18;
constexpr int kRubricEntries = 7;
constexpr int kMaxLetterChars = 23;
constexpr int kMaxMinimumChars = 19;

// The profile's default scale of the class's grading system.
ProfileKey ScaleKey(const ClassRecords& doc)
{
    return doc.m_standardsBased ? ProfileKey::RubricScale : ProfileKey::LetterScale;
}

// The scale the defaults are for, grown to its number of entries.
Scale* DefaultsTarget(ClassRecords& doc, CGBSubject* subject)
{
    // The rubric belongs to the class and the letter scale to the subject, so a null subject
    // matters only for letter grades.
    Scale* scale = doc.m_standardsBased ? &doc.m_rubricScale : (subject ? &subject->m_gradeScale : nullptr);
    if (!scale)
        return nullptr;
    const std::size_t entries = doc.m_standardsBased ? kRubricEntries : kLetterEntries;
    // Only grows the list: entries beyond the usual number stay, and loading then blanks those the
    // stored text does not reach.
    while (scale->size() < entries)
        scale->push_back(std::make_shared<CGBGradeConverter>());
    return scale;
}

QString OneDecimal(float value)
{
    QString text;
    FormatFloat(value, text, 1);
    return text;
}

QString ScaleText(const Scale& scale)
{
    QString text;
    for (const auto& entry : scale) {
        if (entry)
            text += entry->m_letter + QLatin1Char('\t') + FormatOneDecimal(entry->m_minPercent) + QLatin1Char('\t');
    }
    return text;
}

QString RubricBands(const Scale& rubric)
{
    QString text;
    for (const auto& entry : rubric) {
        if (entry && !entry->m_letter.isEmpty())
            text += FormatOneDecimal(entry->m_minPercent) + QStringLiteral(": ") + entry->m_letter + QStringLiteral("; ");
    }
    return text;
}

QString LetterBands(const Scale& scale)
{
    // With the built-in letters the text runs "A+: 97.5 and above;  A: 93.5 to  97.5; " and ends
    // with "F: 0.0 to  59.5." because the entry after F has no letter.
    QString text = QStringLiteral(".  ");
    for (std::size_t i = 0; i < scale.size(); ++i) {
        const CGBGradeConverter* entry = scale[i].get();
        if (!entry)
            continue;
        text += entry->m_letter + QStringLiteral(": ") + OneDecimal(entry->m_minPercent);
        if (i == 0) {
            text += QStringLiteral(" and above;  ");
            continue;
        }
        // The upper bound is the minimum of the entry before, so the scale must run from high to
        // low for the bands to make sense.
        text += QStringLiteral(" to  ") + (scale[i - 1] ? OneDecimal(scale[i - 1]->m_minPercent) : QString());
        // Must come before the look at the next entry, which would otherwise read past the end of
        // the scale.
        if (i + 1 == scale.size())
            break;
        if (scale[i + 1] && scale[i + 1]->m_letter.isEmpty()) {
            text += QLatin1Char('.');
            break;
        }
        text += QStringLiteral("; ");
    }
    return text;
}

} // namespace

bool GradeScales::IsGradeLetterChar(const CGBSubject* subject, QChar c)
{
    if (!subject)
        return false;
    bool found = false;
    for (const auto& entry : subject->m_gradeScale)
        found = (entry && entry->ContainsChar(c)) || found;
    return found;
}

QString GradeScales::GradingScaleTextOf(const ClassRecords& doc, const CGBSubject* subject, bool secondLanguage)
{
    QString text = secondLanguage ? QStringLiteral("Escala de Notas: ") : QStringLiteral("Grading Scale: ");
    if (doc.m_standardsBased)
        return text + RubricBands(doc.m_rubricScale);
    return subject ? text + LetterBands(subject->m_gradeScale) : text + QStringLiteral(".  ");
}

void GradeScales::LoadDefaultGradeScales(ClassRecords& doc, CGBSubject* subject, Profile* profile)
{
    Scale* scale = DefaultsTarget(doc, subject);
    if (!scale || !profile)
        return;
    const ProfileKey key = ScaleKey(doc);
    QString stored = profile->Text(key);
    if (stored.isEmpty()) {
        // The first load also stores the built-in scale, then reads it back, so the scale is
        // filled from the profile's own text either way.
        profile->Set(key, doc.m_standardsBased ? kRubricDefault : kLetterDefault);
        stored = profile->Text(key);
    }
    const QStringList fields = stored.split(QLatin1Char('\t'));
    // A letter scale keeps short letters; the rubric's level texts are sentences.
    const qsizetype letterChars = doc.m_standardsBased ? -1 : kMaxLetterChars;
    // A length of -1 makes QString::left return the whole text, so rubric fields are not cut.
    const qsizetype minimumChars = doc.m_standardsBased ? -1 : kMaxMinimumChars;
    for (std::size_t i = 0; i < scale->size(); ++i) {
        // Entry i takes fields 2i and 2i + 1: entry 12 of the built-in letters reads fields 24 and
        // 25, "F" and "0.0". Fields past the end count as empty, so a short stored text overwrites
        // the remaining entries instead of leaving old values.
        const auto field = qsizetype(2 * i);
        const QString letter = field < fields.size() ? fields[field].left(letterChars) : QString();
        const QString minimum = field + 1 < fields.size() ? fields[field + 1].left(minimumChars) : QString();
        if ((*scale)[i])
            (*scale)[i]->Set(letter, ParseFloatText(minimum));
    }
}

void GradeScales::SaveDefaultGradeScales(const ClassRecords& doc, const CGBSubject* subject, Profile* profile)
{
    // Chosen as in DefaultsTarget but without growing the scale, since saving must not change the
    // class.
    const Scale* scale
        = doc.m_standardsBased ? &doc.m_rubricScale : (subject ? &subject->m_gradeScale : nullptr);
    if (profile && scale)
        profile->Set(ScaleKey(doc), ScaleText(*scale));
}
