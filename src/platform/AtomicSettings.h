#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <thread>
#include <utility>
#include <vector>

// Settings kept in an INI file that is only ever replaced by a whole new one, by one
// program at a time. Changes stay here until they are saved. A save takes the lock beside
// the file (FileLock, "<file>.saving"), reads the file afresh, so that every write another
// program made is seen whatever the file's size and time, applies the changes, writes the
// result under a name of its own beside the file, reads that back (a full disk cuts a file
// off without a word) and renames it over the file. Nothing is written but under the lock.
// The saves made once the program is idle run on a thread of their own, one at a time and
// in the order of the changes. That thread never waits for the lock: while another program
// holds it, the save ends at once, keeps its changes and is made again `retryMs` later, so
// that the program's thread, which reads the file afresh without waiting for the save under
// way and waits for it only before it writes itself, never waits for another program.
class AtomicSettings : public QObject
{
public:
    // Save and the end wait up to `lockWaitMs` for another program's write.
    explicit AtomicSettings(QString fileName, int lockWaitMs, int retryMs);
    // Waits for the save under way, then saves the changes not yet saved (and not given up
    // by a failed Save).
    ~AtomicSettings() override;
    AtomicSettings(const AtomicSettings&) = delete;
    AtomicSettings& operator=(const AtomicSettings&) = delete;

    // Keys are paths ("Section/Key"); removing one removes the keys below it too. Setting
    // a key to the value the last fresh read showed it holding is no change: nothing is saved
    // for it, so that what another program wrote since that read stays (a dialog writes back
    // what it showed). A key this program set or removed since that read is saved again
    // whatever the value, as another program may have changed it on disk meanwhile.
    QVariant Value(const QString& key) const;
    bool Contains(const QString& key) const;
    void SetValue(const QString& key, const QVariant& value);
    void Remove(const QString& key);
    QString FileName() const { return m_path; }

    // Writes the changes not yet written. False, with the file as it was and the changes
    // given up (what is kept here is then the file as it is), when it could not be written;
    // SaveError says why. With nothing unwritten it takes no lock and writes nothing.
    bool Save();
    // Writes the changes not yet written without waiting for another program's write: false,
    // with the changes kept and SaveError saying why, when they could not be written now.
    // With nothing unwritten it takes no lock and writes nothing.
    bool SaveNow();
    // Gives up the changes not yet written: what is kept here is the file as last read.
    void GiveUp();
    // Whether changes wait to be written, or are being written.
    bool Unwritten() const { return !m_changes.empty() || m_job; }
    // Starts writing the changes not yet written on the writer's thread, after the save under
    // way; what could not be written is kept for the next save.
    void SaveInBackground();
    // Reads the file afresh, as it is on disk now, without waiting for the save under way:
    // what other programs wrote since shows, under the changes not yet written (those of the
    // save under way among them until it has put its file in place). True when a value kept
    // here changed. What shows now is what a later SetValue of the same value leaves alone.
    bool ReadAfresh();
    QString SaveError() const { return m_error; }
    // While held, the save made once the event loop is idle after a change waits for Save.
    void Hold(bool held) { m_held = held; }

protected:
    // Once the event loop is idle after a change, the changes are saved in the background;
    // those that could not be are kept for the next save.
    bool event(QEvent* event) override;

private:
    using Values = std::map<QString, QVariant>;
    // A key's new value, or none: the key and those below it removed.
    using Change = std::pair<QString, std::optional<QVariant>>;
    // A save on the writer's thread and what came of it.
    struct Job {
        std::uint64_t number = 0;
        std::vector<Change> changes;
        Values file; // the file as written, or as read after a failed write
        bool written = false;
        bool read = false;
        QString error;
        // Set once the file written is in place, while the lock is still held.
        std::atomic<bool> renamed = false;
        std::atomic<bool> ended = false; // nothing is left for the thread to do but to post
    };

    static void Apply(Values& values, const Change& change);
    // Writes the changes to the file at `path` under the lock: true with `file` the file
    // written; false, with `error`, when the file is as it was.
    static bool Write(const QString& path, int lockWaitMs, const std::vector<Change>& changes, Values& file,
        QString& error, std::atomic<bool>* renamed = nullptr);
    // Waits for the save under way, then writes the changes not yet written, waiting up to
    // `lockWaitMs` for another program's write; false, with the changes kept, when they could
    // not be written.
    bool WriteNow(int lockWaitMs);
    // Applies the change here and keeps it for the next save.
    void Record(Change change);
    // Waits for the save under way, if any, and takes what came of it; what it could not
    // write is saved again `m_retryMs` later.
    void Finish();
    // Saves in the background the changes that came while the save just ended was under way.
    void SaveAgain();
    // The file as last read or written with the changes not yet written applied, those of the
    // save under way among them unless the file was read with them.
    void ApplyChanges();

    QString m_path;
    int m_lockWaitMs;
    int m_retryMs;
    bool m_retryDue = false; // a save is to be made again after one that failed
    Values m_file; // the file as last read or written
    Values m_values; // the file with the changes applied
    std::vector<Change> m_changes; // in the order made, not yet handed to a save
    bool m_updatePosted = false;
    QString m_error;
    bool m_held = false;
    std::unique_ptr<Job> m_job; // the save under way
    std::thread m_writer; // runs m_job
    std::uint64_t m_jobs = 0; // saves started
    bool m_again = false; // changes came while a save was under way
    bool m_freshDuringJob = false; // the file was read afresh while the save was under way
    bool m_jobInFile = false; // and found the save's file in place
    std::set<QString> m_set; // keys set or removed here since the last fresh read

};
