/*
 * Fills the program's shared state from the profile and falls back where a service is not
 * installed: to the system clock, or to false for the browser.
 */
#include "platform/AppState.h"

#include "platform/Clock.h"
#include "platform/EnglishDate.h"
#include "platform/Profile.h"
#include "platform/TeacherNames.h"
#include "platform/UrlOpener.h"

void AppState::ReadProfile(const Profile& profile)
{
    // The stored setting has the opposite sense: 0 means that missing assignments are excused.
    excuseMissingAssignments = profile.Int(ProfileKey::MissingCountsAsZero) == 0;
    TeacherNames::TakeStored(*this, profile);
    gradebookColors = profile.Int(ProfileKey::GradebookColors) != 0;
}

void AppState::ReadProfileAfresh()
{
    if (!profile)
        return;
    profile->ReadAfresh();
    // Only the names are taken again; the two switches keep the values they have.
    TeacherNames::TakeStored(*this, *profile);
}

const Clock& AppState::ClockInUse() const
{
    return clock ? *clock : Clock::System();
}

QString AppState::TodayLongDate() const
{
    return EnglishDate::LongDate(EnglishDate::LocalDate(ClockInUse().Now()));
}

bool AppState::OpenInBrowser(const QString& fileOrUrl) const
{
    return urlOpener && urlOpener->Open(fileOrUrl);
}
