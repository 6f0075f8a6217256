/*
 * Carries the report switches from the class and the profile into a plain value and back again.
 * FromClass fills the value, and Apply writes it to the same places and tells whether the class
 * changed. Both walk the categories in the same way, so the rows match only if the subject's
 * categories stay the same between the two calls.
 */
#include "reports/CustomizeReportChoice.h"

#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBSubject.h"
#include "platform/Profile.h"
#include "platform/ProfileKeys.h"

#include <cstdint>
#include <utility>

namespace {

struct ProfileSwitch {
    ProfileKey key;
    bool CustomizeReportChoice::*field;
};

// Both directions run over this table, so a switch added here is read and written alike.
constexpr ProfileSwitch kSwitches[] = {
    {ProfileKey::ReportCategoryAverages, &CustomizeReportChoice::categoryAverages},
    {ProfileKey::ReportAssignmentAverages, &CustomizeReportChoice::assignmentAverages},
    {ProfileKey::DontAskCustomizeReport, &CustomizeReportChoice::dontShowDialog},
    {ProfileKey::ReportStudentAverage, &CustomizeReportChoice::studentAverage},
    {ProfileKey::ReportLetterGrade, &CustomizeReportChoice::letterGrade},
};

// Sets a switch of the class; true when it was set otherwise.
bool Switch(std::uint8_t& field, bool on)
{
    const std::uint8_t value = on ? 1 : 0;
    return std::exchange(field, value) != value;
}

} // namespace

CustomizeReportChoice CustomizeReportChoice::FromClass(const CGDoc& doc, const CGBSubject* subject, const Profile* profile)
{
    CustomizeReportChoice choice;
    choice.showIds = doc.m_reports.showIdsOnReports != 0;
    choice.subjectAverage = doc.m_reports.showSubjectAverages != 0;
    choice.standardsBased = doc.m_standardsBased;
    // Without a profile the key's built-in default stands in.
    for (const ProfileSwitch& entry : kSwitches)
        choice.*entry.field = (profile ? profile->Int(entry.key) : ProfileKeys::IntDefault(entry.key)) != 0;
    for (int k = 1; subject && k <= subject->m_categoryCount; ++k) {
        const CGBCategory* category = subject->Category(k);
        if (!category)
            continue;
        // Summary wins when both flags are set; Apply then clears the missing-only flag and
        // reports a change.
        const Show show = category->m_reportSummaryOnly ? Show::Summary
            : category->m_reportMissingOnly            ? Show::Missing
                                                        : Show::All;
        choice.categories.push_back({category->GetName(), show});
    }
    return choice;
}

bool CustomizeReportChoice::Apply(CGDoc& doc, CGBSubject* subject, Profile* profile) const
{
    bool changed = Switch(doc.m_reports.showIdsOnReports, showIds);
    // Switch stands left of || so that it runs even when changed is already true; the other way
    // round, the value would not be stored.
    if (doc.m_standardsBased)
        changed = Switch(doc.m_reports.showSubjectAverages, subjectAverage) || changed;
    // Profile values are stored without touching the result, which speaks for the class alone.
    if (profile) {
        for (const ProfileSwitch& entry : kSwitches)
            profile->Set(entry.key, this->*entry.field ? 1 : 0);
    }
    // Counts only categories that exist, as FromClass did: if category 2 is absent, row 1 belongs
    // to category 3.
    std::size_t row = 0;
    for (int k = 1; subject && k <= subject->m_categoryCount && row < categories.size(); ++k) {
        CGBCategory* category = subject->Category(k);
        if (!category)
            continue;
        changed = Switch(category->m_reportSummaryOnly, categories[row].show == Show::Summary) || changed;
        changed = Switch(category->m_reportMissingOnly, categories[row].show == Show::Missing) || changed;
        ++row;
    }
    return changed;
}
