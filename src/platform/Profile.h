#pragma once

#include "platform/ProfileKeys.h"

#include <QString>

#include <cstdint>
#include <memory>

class AtomicSettings;
class QVariant;

// The user's settings profile: sections of named integer and text values, kept in the INI
// file QSettings names for the organisation "QuorvelSoftware" and the application "G".
// The program reads and writes its settings by ProfileKey, whose section, key and default
// ProfileKeys knows; the raw section-and-key access below serves those and the tests that
// build a profile as earlier builds left it. A raw value that is missing reads as the
// caller's default.
class Profile
{
public:
    // How long a Sync and the end of the profile wait for another program's write, and how
    // long after a write made when the program was idle failed it is made again.
    static constexpr int kLockWaitMs = 10000;
    static constexpr int kRetryMs = 1000;

    // The user's profile, in DefaultFileName.
    Profile();
    // A profile kept in the given INI file; used by tests and tools.
    explicit Profile(const QString& iniFile, int retryMs = kRetryMs);
    ~Profile();
    // The file of the user's profile: the INI file QSettings names for the organisation
    // "QuorvelSoftware" and the application "G".
    static QString DefaultFileName();

    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    // A setting; arg names the member of a family (a comment's number, a colour's name). Set
    // to the value the last fresh read showed (a dialog's OK writing back what it showed), a
    // setting is not written: what another program wrote since that read stays. One this
    // program set or removed since is written again, whatever another program did meanwhile.
    int Int(ProfileKey key, const QString& arg = {}) const;
    QString Text(ProfileKey key, const QString& arg = {}) const;
    bool Set(ProfileKey key, int value, const QString& arg = {});
    bool Set(ProfileKey key, const QString& value, const QString& arg = {});
    void Remove(ProfileKey key, const QString& arg = {});

    int GetInt(const QString& section, const QString& key, int defaultValue) const;
    QString GetString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    bool WriteInt(const QString& section, const QString& key, int value);
    bool WriteString(const QString& section, const QString& key, const QString& value);
    bool Contains(const QString& section, const QString& key) const;
    void Remove(const QString& section, const QString& key);
    // Writes the changes not yet written. The file is replaced whole or not at all: false,
    // with the earlier file kept and the changes given up, when it could not be written (a
    // full disk, the lock beside it not to be had). Nothing unwritten: true at once, with no
    // lock taken and nothing written.
    bool Sync();
    // Why the last Sync or SyncNow failed (naming the file or its lock file); empty after one
    // that did not.
    QString SyncError() const;
    // The program's thread never waits for another program: the changes not yet written are
    // written now if the lock is free. False, with the changes kept and written on the
    // writer's thread as soon as they can be, when they could not be; DropChanges gives them
    // up. Nothing unwritten: true at once, with no
    // lock taken and nothing written.
    bool SyncNow();
    void DropChanges();
    // Whether changes of this program's wait to be written.
    bool Unwritten() const;
    // From HoldWrites to ReleaseWrites what is set waits in memory instead of being written
    // when the program is next idle: a class being opened is painted before anything is
    // written to disk. ReleaseWrites starts writing what waited on the writer's thread, so
    // that the program's thread goes on at once (a Sync waits for that write first); the end
    // of the profile writes what waited, so that nothing is lost when the program ends
    // meanwhile.
    void HoldWrites();
    void ReleaseWrites();
    // Reads the file afresh, as it is on disk now: what other programs (the tool, another run
    // of the program) wrote since shows, under the changes this one has not written yet.
    void ReadAfresh();
    // The file that keeps the profile.
    QString FileName() const;
    // Counts the writes, removals and the fresh reads that found a value changed: what was
    // read from the profile is as it is while this count stays as it was.
    std::uint64_t Changes() const { return m_changes; }

private:
    static QString Path(const QString& section, const QString& key);
    // Sets one value and counts the change.
    bool Write(const QString& section, const QString& key, const QVariant& value);
    // Before the first write: the file holds the start-up password, so only its owner may
    // read it. Each new file keeps the permissions of the one it replaces, and a file made
    // where there was none is its owner's alone; the folder is made here, the file only by a
    // whole write.
    void KeepFileToOwner();

    std::unique_ptr<AtomicSettings> m_settings;
    bool m_fileKept = false;
    bool m_held = false;
    std::uint64_t m_changesHeld = 0; // m_changes when the writes were held
    std::uint64_t m_changes = 0;
};
