#include "platform/AtomicSettings.h"

#include <QEvent>
#include <QFile>

#include <cerrno>
#include <unistd.h>

namespace {

// A second name of the file, beside it: a hard link to the same bytes.
QByteArray LinkBeside(const QByteArray& target, const char* suffix, bool* existed)
{
    const QByteArray link = target + suffix;
    ::unlink(link.constData());
    const bool linked = ::link(target.constData(), link.constData()) == 0;
    if (existed)
        *existed = linked || errno != ENOENT;
    return linked ? link : QByteArray();
}

} // namespace

AtomicSettings::~AtomicSettings()
{
    Save();
}

bool AtomicSettings::event(QEvent* event)
{
    if (event->type() != QEvent::UpdateRequest)
        return QSettings::event(event);
    Save();
    return true;
}

bool AtomicSettings::Save()
{
    const QByteArray target = QFile::encodeName(fileName());
    bool existed = false;
    const QByteArray kept = LinkBeside(target, ".kept", &existed);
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

    // Read under another name: QSettings shares what it read of one file name between its
    // objects, and would answer from memory.
    const QByteArray check = LinkBeside(QFile::encodeName(fileName()), ".check", nullptr);
    if (check.isEmpty())
        return keys.isEmpty();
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
