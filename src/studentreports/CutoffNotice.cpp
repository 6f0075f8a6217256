/*
 * Decides which students get a proficiency or deficiency notice, and words the reasons for those
 * who don't. Two shared objects differ in one flag, which picks the cut-off stored in the class,
 * the direction of the comparison and the wording. The student's average is taken from the text a
 * SubjectReport produces, so a missing average shows as text that is not a number.
 */
#include "studentreports/CutoffNotice.h"

#include "document/CGDoc.h"
#include "model/FormatHelpers.h"
#include "reports/ReportKind.h"
#include "reports/ReportRequest.h"
#include "studentreports/SubjectReport.h"

#include <algorithm>
#include <utility>

const CutoffNotice& CutoffNotice::Proficiency()
{
    static const CutoffNotice notice(true);
    return notice;
}

const CutoffNotice& CutoffNotice::Deficiency()
{
    static const CutoffNotice notice(false);
    return notice;
}

const CutoffNotice* CutoffNotice::Of(const ReportKind& kind)
{
    switch (kind.notice) {
    case ReportKind::Notice::Proficiency:
        return &Proficiency();
    case ReportKind::Notice::Deficiency:
        return &Deficiency();
    case ReportKind::Notice::None:
        break;
    }
    return nullptr;
}

float CutoffNotice::Cutoff(const CGDoc& doc) const
{
    return m_proficiency ? doc.m_reports.proficiencyCutoff : doc.m_reports.deficiencyCutoff;
}

void CutoffNotice::SetCutoff(CGDoc& doc, int percent) const
{
    // Clamped before it is compared and stored: 250 becomes 200, and -5 becomes 0.
    const float cutoff = float(std::clamp(percent, 0, kHighestPercent));
    // The exchange stores the new cut-off and returns the old one, so setting the same value again
    // leaves the class unmarked.
    if (std::exchange(m_proficiency ? doc.m_reports.proficiencyCutoff : doc.m_reports.deficiencyCutoff, cutoff) != cutoff)
        doc.SetModified(true, false);
}

bool CutoffNotice::StudentAverage(const ReportRequest& request, double& average)
{
    // The summary's own result, whatever the report shows of it.
    const QString text = SubjectReport(request).StudentAverageText().trimmed();
    // On failure `average` is left untouched; callers must look at the result first.
    if (text.isEmpty() || !IsNumericText(text))
        return false;
    average = TextToDouble(text);
    return true;
}

bool CutoffNotice::Receives(const ReportRequest& request, float cutoff) const
{
    double average = 0;
    return StudentAverage(request, average) && Reaches(average, cutoff);
}

bool CutoffNotice::Reaches(double average, float cutoff) const
{
    // Both sides include the cut-off itself: an average of 70 at a cut-off of 70 earns either
    // notice.
    return m_proficiency ? average >= double(cutoff) : average <= double(cutoff);
}

QString CutoffNotice::LeftOutReason(const ReportRequest& request, float cutoff) const
{
    double average = 0;
    if (!StudentAverage(request, average))
        return QStringLiteral("no average");
    if (Reaches(average, cutoff))
        return QString();
    // The wording names the side that missed: a proficiency cut-off of 80 with an average of 72
    // gives "below the cut-off of 80%".
    return QStringLiteral("%1 the cut-off of %2%").arg(m_proficiency ? QStringLiteral("below") : QStringLiteral("above"),
        QString::number(double(cutoff)));
}

QString CutoffNotice::NobodyReachedMessage(float cutoff) const
{
    return QStringLiteral("No student reached the cut-off: no average is at or %1 %2%.")
        .arg(m_proficiency ? QStringLiteral("above") : QStringLiteral("below"), QString::number(double(cutoff)));
}

QString CutoffNotice::WithoutAverageMessage(const QStringList& names)
{
    return QStringLiteral("These students have no average in the subject yet and receive no notice:\n")
        + names.join(QLatin1Char('\n'));
}
