#include "discipline/ReferralForm.h"

#include "model/CGBStudentRecord.h"
#include "platform/ProfileFlags.h"

namespace {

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
    form.name = student.m_name;
    form.idNumber = student.m_idNumber;
    form.parentName = student.m_parentName;
    form.address = student.m_address;
    form.phone = student.m_phone;
    form.yearInSchool = student.m_yearInSchool;
    form.email = student.m_email;
    form.email2 = student.m_email2;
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

void ReferralForm::ApplyTo(CGBStudentRecord& student) const
{
    student.SetIdNumber(idNumber);
    student.SetName(name);
    student.EndEdit();
    student.SetPhone(phone);
    student.SetYearInSchool(yearInSchool);
    student.m_email = email;
    student.m_email2 = email2;
    student.m_address = address;
    student.m_parentName = parentName;
    student.m_infractions = infractions;
}
