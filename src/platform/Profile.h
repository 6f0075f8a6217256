#pragma once

#include <QString>

#include <memory>

class QSettings;

// The user's settings profile: sections of named integer and text values, kept by
// QSettings under the organisation "QuorvelSoftware" and the application "G".
// A value that is missing reads as the caller's default.
class Profile
{
public:
    Profile();
    // A profile kept in the given INI file; used by tests and tools.
    explicit Profile(const QString& iniFile);
    ~Profile();

    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    int GetInt(const QString& section, const QString& key, int defaultValue) const;
    QString GetString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    bool WriteInt(const QString& section, const QString& key, int value);
    bool WriteString(const QString& section, const QString& key, const QString& value);
    bool Contains(const QString& section, const QString& key) const;
    void Remove(const QString& section, const QString& key);
    void Sync();

private:
    static QString Path(const QString& section, const QString& key);
    // Before the first write: the file holds the start-up password, so only its owner may
    // read it. QSettings keeps the permissions of the file it replaces.
    void KeepFileToOwner();

    std::unique_ptr<QSettings> m_settings;
    bool m_fileKept = false;
};
