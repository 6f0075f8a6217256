#pragma once

#include <QString>

class Profile;

// Where the rotating backup copy of a class goes when its window closes: one of four
// copies per class ("_A" to "_D" by the class's backup slot) in the backup folder.
class ClassBackup
{
public:
    // "_A", "_B", "_C" or "_D" for slots 0 to 3; any other slot gives no suffix.
    static QString Suffix(int slot);
    // The class file's name with the slot's suffix before its last dot, or appended when
    // the name has no dot: "Math.mkb" in slot 0 gives "Math_A.mkb".
    static QString FileName(const QString& classPath, int slot);
    // "Marklow Rudodiruv/Marklow Backup" in the user's documents folder.
    static QString DefaultFolder();
    // The backup folder of the profile ("BackupString"/"Path"). A missing value or "0"
    // selects the default folder and writes it to the profile; any other text, even an
    // empty one, is used as it stands.
    static QString Folder(Profile& profile);
    // The folder, a separator and the file name.
    static QString Path(const QString& classPath, int slot, Profile& profile);
};
