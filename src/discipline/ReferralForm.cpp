/*
 * Moves a student's contact data and infractions into the referral form and back, and keeps the
 * choice of printed fields in the profile. Of() fills a form without setting that choice, and
 * ApplyTo() leaves it out when it compares and writes, because it belongs to the profile and not
 * to the student.
 */
#include "discipline/ReferralForm.h"

#include "model/CGBStudentRecord.h"
#include "platform/ProfileFlags.h"

namespace {

// Reading and writing share this table, so a renamed key no longer finds the choice saved under
// its old name.
const ProfileFlag kReferralIncludeKeys[] = {
    {ReferralForm::kName, "IncludeName"},
    {ReferralForm::kIdNumber, "IncludeID"},
    {ReferralForm::kParentName, "IncludeParent"},
    {ReferralForm::kAddress, "IncludeAddress"},
    {ReferralForm::kTelephone, "IncludeTelephone"},
    {ReferralForm::kYearInSchool, "IncludeYearInSchool"},
    {ReferralForm::kEmail, "IncludeEmail1"},
    {ReferralForm::kEmail2, "IncludeEmail2"},
};

} // namespace

ReferralForm ReferralForm::Of(const CGBStudentRecord& student)
{
    ReferralForm form;
    // This assigns the whole contact part, name included, so the unmarked name has to be set after
    // it.
    static_cast<StudentContact&>(form) = StudentContact::Of(student);
    // The form is printed: it names the student without the archive mark.
    form.name = student.NameUnmarked();
    form.infractions = student.m_infractions;
    return form;
}

unsigned ReferralForm::ReadIncludes(const Profile& profile)
{
    return ProfileFlags::Read(profile, ProfileKey::DisciplineInclude, kReferralIncludeKeys);
}

void ReferralForm::WriteIncludes(Profile& profile, unsigned includes)
{
    ProfileFlags::Write(profile, ProfileKey::DisciplineInclude, kReferralIncludeKeys, includes);
}

bool ReferralForm::ApplyTo(CGBStudentRecord& student) const
{
    // An archived student's name keeps its archive mark in front of the name the form holds.
    StudentContact stored = *this;
    // Chopping the unmarked name's length off the full name leaves just the mark: 11 characters
    // less 10 leave 1, and a name without a mark leaves nothing.
    stored.name.prepend(student.GetName().chopped(student.NameUnmarked().size()));
    // The comparison comes after the mark is restored; otherwise an untouched archived student
    // would count as changed.
    if (stored == StudentContact::Of(student) && infractions == student.m_infractions)
        return false;
    stored.StoreInto(student);
    student.m_infractions = infractions;
    return true;
}
