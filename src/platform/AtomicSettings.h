#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <map>
#include <optional>
#include <utility>
#include <vector>

// Settings kept in an INI file that is only ever replaced by a whole new one, by one
// program at a time. Changes stay here until they are saved. A save takes the lock beside
// the file (FileLock, "<file>.saving"), reads the file afresh, so that every write another
// program made is seen whatever the file's size and time, applies the changes, writes the
// result under a name of its own beside the file, reads that back (a full disk cuts a file
// off without a word) and renames it over the file. Nothing is written but under the lock.
class AtomicSettings : public QObject
{
public:
    explicit AtomicSettings(QString fileName);
    // Saves the changes not yet saved (and not given up by a failed Save).
    ~AtomicSettings() override;
    AtomicSettings(const AtomicSettings&) = delete;
    AtomicSettings& operator=(const AtomicSettings&) = delete;

    // Keys are paths ("Section/Key"); removing one removes the keys below it too.
    QVariant Value(const QString& key) const;
    bool Contains(const QString& key) const;
    void SetValue(const QString& key, const QVariant& value);
    void Remove(const QString& key);
    QString FileName() const { return m_path; }

    // Writes the changes not yet written. False, with the file as it was and the changes
    // given up (what is kept here is then the file as it is), when it could not be written;
    // SaveError says why.
    bool Save();
    QString SaveError() const { return m_error; }
    // While held, the save made once the event loop is idle after a change waits for Save.
    void Hold(bool held) { m_held = held; }

protected:
    // Once the event loop is idle after a change, the changes are saved; those that could
    // not be are kept for the next save.
    bool event(QEvent* event) override;

private:
    using Values = std::map<QString, QVariant>;
    // A key's new value, or none: the key and those below it removed.
    using Change = std::pair<QString, std::optional<QVariant>>;

    static void Apply(Values& values, const Change& change);
    // Writes under the lock; false, with m_error, when the file is as it was.
    bool Write();
    // Applies the change here and keeps it for the next save.
    void Record(Change change);

    QString m_path;
    Values m_file; // the file as last read or written
    Values m_values; // the file with the changes applied
    std::vector<Change> m_changes; // in the order made
    bool m_updatePosted = false;
    QString m_error;
    bool m_held = false;
};
