/*
 * Turns a bit mask into one profile key per table entry and back; bits that no entry names are
 * left out both ways.
 */
#include "platform/ProfileFlags.h"

#include "platform/Profile.h"

unsigned ProfileFlags::Read(const Profile& profile, ProfileKey family, std::span<const ProfileFlag> flags)
{
    unsigned chosen = 0;
    for (const ProfileFlag& entry : flags) {
        // Any nonzero value sets the bit, though Write stores just 1 or 0.
        if (profile.Int(family, QString::fromLatin1(entry.key)) != 0)
            chosen |= entry.flag;
    }
    return chosen;
}

void ProfileFlags::Write(Profile& profile, ProfileKey family, std::span<const ProfileFlag> flags, unsigned chosen)
{
    for (const ProfileFlag& entry : flags)
        profile.Set(family, (chosen & entry.flag) != 0 ? 1 : 0, QString::fromLatin1(entry.key));
}
