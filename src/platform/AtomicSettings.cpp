#include "platform/AtomicSettings.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <atomic>
#include <cerrno>
#include <unistd.h>

namespace {

// A second name of the file, beside it: a hard link to the same bytes; empty when none
// could be made. `existed` says whether the file was there.
QByteArray LinkBeside(const QByteArray& target, const QByteArray& suffix, bool& existed)
{
    const QByteArray link = target + suffix;
    ::unlink(link.constData());
    const bool linked = ::link(target.constData(), link.constData()) == 0;
    existed = linked || errno != ENOENT;
    return linked ? link : QByteArray();
}

// What failed or killed writes of the file left beside it: the earlier file kept under a
// second name, and the names the written file was read back under.
void RemoveLeftovers(const QString& target)
{
    const QFileInfo file(target);
    QDir folder = file.absoluteDir();
    const QString name = file.fileName();
    for (const QString& left : folder.entryList({name + QStringLiteral(".check-*"), name + QStringLiteral(".kept")},
             QDir::Files | QDir::Hidden | QDir::System))
        folder.remove(left);
}

// How long a write waits for another program's write of the same file to end.
constexpr int kLockWaitMs = 10000;

} // namespace

AtomicSettings::~AtomicSettings()
{
    Save();
}

bool AtomicSettings::event(QEvent* event)
{
    if (event->type() != QEvent::UpdateRequest)
        return QSettings::event(event);
    if (!m_held)
        Save();
    return true;
}

bool AtomicSettings::Save()
{
    // One writer of the file at a time, the program's and the tools' alike: QSettings reads
    // the file, merges its changes and writes it back, and the new file is then read again.
    // The lock spans all of it, so that no other writer's file comes in between and the
    // earlier file put back after a failed write is the latest one. QSettings takes a lock
    // of its own named ".lock" for the merge alone, so this one takes another name.
    QLockFile lock(fileName() + QStringLiteral(".saving"));
    if (!lock.tryLock(kLockWaitMs))
        return false;
    RemoveLeftovers(fileName());
    const QByteArray target = QFile::encodeName(fileName());
    bool existed = false;
    const QByteArray kept = LinkBeside(target, ".kept", existed);
    sync();
    if (status() == QSettings::NoError && FileHoldsEverySetting()) {
        if (!kept.isEmpty())
            ::unlink(kept.constData());
        return true;
    }
    // The cut-off file goes; the old one, if there was one, takes its place again.
    if (!kept.isEmpty())
        ::rename(kept.constData(), target.constData());
    else if (!existed)
        ::unlink(target.constData());
    return false;
}

bool AtomicSettings::FileHoldsEverySetting()
{
    // Settings from the system-wide files are not this file's.
    const bool fallbacks = fallbacksEnabled();
    setFallbacksEnabled(false);
    const QStringList keys = allKeys();
    QStringList values;
    for (const QString& key : keys)
        values << value(key).toString();
    setFallbacksEnabled(fallbacks);

    // Read under a name of its own each time: QSettings keeps what it read of a file name,
    // and would answer from memory.
    static std::atomic<unsigned> checks = 0;
    const QByteArray suffix = ".check-" + QByteArray::number(::getpid()) + '-' + QByteArray::number(++checks);
    bool exists = false;
    const QByteArray check = LinkBeside(QFile::encodeName(fileName()), suffix, exists);
    // A folder that takes no second name (no hard links) leaves QSettings' word for it.
    if (check.isEmpty())
        return exists || keys.isEmpty();
    bool holds = false;
    {
        const QSettings written(QFile::decodeName(check), QSettings::IniFormat);
        holds = written.status() == QSettings::NoError && written.allKeys().size() == keys.size();
        for (qsizetype i = 0; holds && i < keys.size(); ++i)
            holds = written.value(keys[i]).toString() == values[i];
    }
    ::unlink(check.constData());
    return holds;
}
