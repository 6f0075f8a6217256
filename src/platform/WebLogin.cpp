/*
 * Works on a login string the caller owns: an empty one is filled from the profile, a new one
 * written through.
 */
#include "platform/WebLogin.h"

#include "platform/Profile.h"

const QString& WebLogin::Held(QString& held, const Profile* profile)
{
    if (held.isEmpty() && profile)
        held = profile->Text(ProfileKey::WebId);
    return held;
}

void WebLogin::Keep(QString& held, Profile* profile, const QString& login)
{
    held = login;
    if (profile)
        profile->Set(ProfileKey::WebId, login);
}
