#pragma once

#include <QString>

class Profile;

// The teacher's login at the web service. The program holds it (in its web session, or a
// tool run in a string of its own) and the profile keeps it between runs ("scty"/"webID"):
// sign-in, Class Information and the new-class wizard read and change it alike.
class WebLogin
{
public:
    // The login held, taken from the profile first while none is held.
    static const QString& Held(QString& held, const Profile* profile);
    // Holds the login and keeps it in the profile.
    static void Keep(QString& held, Profile* profile, const QString& login);
};
