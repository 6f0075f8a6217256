#pragma once

#include <QString>

class Profile;

// Names and folders of the report pages that the program writes.
class ReportFileNames
{
public:
    // The name without the characters a file name cannot hold: * / ? < > \ : | " ^.
    static QString WithoutReservedCharacters(const QString& name);
    // The folder of pages saved without asking (mail, web uploads, batch saves):
    // "Marklow Rudodiruv" in the user's documents folder.
    static QString DefaultFolder();
    // The folder the save dialog proposes: "Settings"/"Default File", else the default.
    static QString SaveFolder(const Profile& profile);
    // Remembers the folder of the file the teacher chose.
    static void RememberSaveFolder(Profile& profile, const QString& chosenPath);
};
