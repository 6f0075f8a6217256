#include "platform/AppState.h"

#include "platform/Profile.h"
#include "platform/ProfileScramble.h"

AppState& AppState::Global()
{
    static AppState state;
    return state;
}

void AppState::ReadProfile(const Profile& profile)
{
    webId = profile.Text(ProfileKey::WebId);
    excuseMissingAssignments = profile.Int(ProfileKey::MissingCountsAsZero) == 0;
    schoolName = UnscrambleText(profile.Text(ProfileKey::SchoolName));
    teacherName = profile.Text(ProfileKey::TeacherName);
    gradebookColors = profile.Int(ProfileKey::GradebookColors) != 0;
}
