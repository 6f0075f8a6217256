/*
 * Copies the two names between the program's state and the profile, where the school alone is
 * scrambled. Stored undoes the scrambling, so the other methods compare and hand on plain text.
 * Unstorable only reports and Store does not ask it, so a caller that takes typed names has to ask
 * first.
 */
#include "platform/TeacherNames.h"

#include "platform/AnsiCodec.h"
#include "platform/AppState.h"
#include "platform/Profile.h"
#include "platform/ProfileScramble.h"

#include <utility>

TeacherNames TeacherNames::Current(const AppState& state)
{
    return {state.teacherName, state.schoolName};
}

TeacherNames TeacherNames::Stored(const Profile& profile)
{
    return {profile.Text(ProfileKey::TeacherName), UnscrambleText(profile.Text(ProfileKey::SchoolName))};
}

void TeacherNames::TakeStored(AppState& state, const Profile& profile)
{
    const TeacherNames stored = Stored(profile);
    state.teacherName = stored.teacher;
    state.schoolName = stored.school;
}

QString TeacherNames::Unstorable() const
{
    const std::pair<QString, QString> fields[] = {{teacher, QStringLiteral("Teacher Name")}, {school, QStringLiteral("School Name")}};
    for (const auto& [text, field] : fields) {
        if (const QString why = AnsiCodec::Refusal(text, field); !why.isEmpty())
            return why;
    }
    return {};
}

void TeacherNames::Store(AppState& state, Profile& profile) const
{
    state.teacherName = teacher.trimmed();
    state.schoolName = school.trimmed();
    // The profile is read afresh and compared with the trimmed names, so a name that differs only
    // in outer blanks is not written again.
    const TeacherNames stored = Stored(profile);
    if (state.teacherName != stored.teacher)
        profile.Set(ProfileKey::TeacherName, state.teacherName);
    if (state.schoolName != stored.school)
        profile.Set(ProfileKey::SchoolName, ScrambleText(state.schoolName));
}
