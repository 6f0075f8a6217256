#pragma once

#include <QString>

class Profile;

// The folder the teacher's classes are kept in: the folder of the class opened last
// ("Settings"/"MRUD"), or the program's folder under the user's documents before any
// class was opened.
class ClassFolder
{
public:
    static QString Path(const Profile& profile);
    static QString DefaultPath();
};
