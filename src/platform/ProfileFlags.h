#pragma once

#include "platform/ProfileKeys.h"

#include <span>

class Profile;

// A set of on/off choices kept in the profile as one key per choice of a family (a
// report's items, a form's fields): each key 1 or 0, missing keys on.
struct ProfileFlag {
    unsigned flag;
    const char* key; // the member of the family
};

class ProfileFlags
{
public:
    static unsigned Read(const Profile& profile, ProfileKey family, std::span<const ProfileFlag> flags);
    static void Write(Profile& profile, ProfileKey family, std::span<const ProfileFlag> flags, unsigned chosen);
};
