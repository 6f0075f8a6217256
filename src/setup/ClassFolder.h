#pragma once

#include <QString>

// The folder the teacher's classes are kept in: the folder of the class opened last
// ("Settings"/"MRUD"), else the default data folder, "Marklow Rudodiruv" in the user's
// documents folder.
class ClassFolder
{
public:
    static QString Path();
    static QString DefaultPath();
    // Path(), made when it is missing (one level; a failure is left to the file dialog).
    static QString Made();
};
