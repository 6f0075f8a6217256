#include "reports/CustomizeReportChoice.h"

#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBSubject.h"
#include "platform/Profile.h"
#include "platform/ProfileKeys.h"

namespace {

struct ProfileSwitch {
    ProfileKey key;
    bool CustomizeReportChoice::*field;
};

constexpr ProfileSwitch kSwitches[] = {
    {ProfileKey::ReportCategoryAverages, &CustomizeReportChoice::categoryAverages},
    {ProfileKey::ReportAssignmentAverages, &CustomizeReportChoice::assignmentAverages},
    {ProfileKey::DontAskCustomizeReport, &CustomizeReportChoice::dontShowDialog},
    {ProfileKey::ReportStudentAverage, &CustomizeReportChoice::studentAverage},
    {ProfileKey::ReportLetterGrade, &CustomizeReportChoice::letterGrade},
};

} // namespace

CustomizeReportChoice CustomizeReportChoice::FromClass(const CGDoc& doc, const CGBSubject* subject, const Profile* profile)
{
    CustomizeReportChoice choice;
    choice.showIds = doc.m_reports.showIdsOnReports != 0;
    choice.subjectAverage = doc.m_reports.showSubjectAverages != 0;
    choice.standardsBased = doc.m_standardsBased;
    for (const ProfileSwitch& entry : kSwitches)
        choice.*entry.field = (profile ? profile->Int(entry.key) : ProfileKeys::IntDefault(entry.key)) != 0;
    for (int k = 1; subject && k <= subject->m_categoryCount; ++k) {
        const CGBCategory* category = subject->Category(k);
        if (!category)
            continue;
        const Show show = category->m_reportSummaryOnly ? Show::Summary
            : category->m_reportMissingOnly            ? Show::Missing
                                                        : Show::All;
        choice.categories.push_back({category->GetName(), show});
    }
    return choice;
}

void CustomizeReportChoice::Apply(CGDoc& doc, CGBSubject* subject, Profile* profile) const
{
    doc.m_reports.showIdsOnReports = showIds ? 1 : 0;
    if (doc.m_standardsBased)
        doc.m_reports.showSubjectAverages = subjectAverage ? 1 : 0;
    if (profile) {
        for (const ProfileSwitch& entry : kSwitches)
            profile->Set(entry.key, this->*entry.field ? 1 : 0);
    }
    std::size_t row = 0;
    for (int k = 1; subject && k <= subject->m_categoryCount && row < categories.size(); ++k) {
        CGBCategory* category = subject->Category(k);
        if (!category)
            continue;
        category->m_reportSummaryOnly = categories[row].show == Show::Summary ? 1 : 0;
        category->m_reportMissingOnly = categories[row].show == Show::Missing ? 1 : 0;
        ++row;
    }
}
