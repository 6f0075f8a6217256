#pragma once

#include <QStringList>

class Profile;

// The classes opened last, newest first, at most four, kept in the profile section
// "Recent File List" as "File1" to "File4".
class RecentFileList
{
public:
    static constexpr int kSize = 4;

    explicit RecentFileList(Profile& profile);

    const QStringList& Files() const { return m_files; }
    // Puts the file first, dropping an older entry of the same file and the fifth entry.
    void Add(const QString& path);
    void Remove(int index);
    // The menu text of entry i: "&1 " and the name, shortened to 30 characters.
    QString MenuText(int index) const;

private:
    void Write();

    Profile& m_profile;
    QStringList m_files;
};
