#include "platform/AtomicSettings.h"

#include "platform/FileLock.h"
#include "platform/ScratchFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

const QString kCheckInfix = QStringLiteral(".check-");

// A name beside the file for this program alone. QSettings keeps what it read of a file
// name for the whole process and answers from memory while the size and time stay as they
// were, so the file is read and written under names never used before.
QByteArray FreshName(const QByteArray& target)
{
    static std::atomic<unsigned> names = 0;
    return target + kCheckInfix.toLatin1() + QByteArray::number(::getpid()) + '-' + QByteArray::number(++names);
}

// The key as QSettings keeps it: no empty parts between, before or after the slashes.
QString NormalKey(const QString& key)
{
    return key.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

// Reads the INI file `target` afresh through a name of its own: a hard link beside it, or,
// where the folder takes none (a folder the program may not write, another user's or on a
// read-only mount, or a file system without links), a copy in a private temporary folder. A
// file that can be read is read whether or not its folder can be written. A missing file
// reads as no settings; `values` stays as it was when the file cannot be read.
bool ReadFile(const QByteArray& target, std::map<QString, QVariant>& values, QString& error)
{
    QByteArray name = FreshName(target);
    std::optional<ScratchFolder> copies;
    if (::link(target.constData(), name.constData()) != 0) {
        if (errno == ENOENT) {
            values.clear();
            return true;
        }
        copies.emplace(QStringLiteral("marklow-profile"));
        name = FreshName(QFile::encodeName(copies->FilePath(QFileInfo(QFile::decodeName(target)).fileName())));
        if (!copies->IsValid() || !QFile::copy(QFile::decodeName(target), QFile::decodeName(name))) {
            if (!QFile::exists(QFile::decodeName(target))) {
                values.clear();
                return true;
            }
            error = QStringLiteral("%1 cannot be read").arg(QFile::decodeName(target));
            return false;
        }
    }
    std::map<QString, QVariant> read;
    bool readable = false;
    {
        const QSettings file(QFile::decodeName(name), QSettings::IniFormat);
        readable = file.status() == QSettings::NoError;
        for (const QString& key : file.allKeys())
            read[key] = file.value(key);
    }
    ::unlink(name.constData());
    if (!readable) {
        error = QStringLiteral("%1 cannot be read").arg(QFile::decodeName(target));
        return false;
    }
    values = std::move(read);
    return true;
}

bool SameValue(const QVariant& a, const QVariant& b)
{
    return a == b || a.toString() == b.toString();
}

// What killed writes left beside the file: the names it was read and written under by
// programs no longer running (the number in the name is the program's), and the earlier
// file that writes of earlier builds kept under a second name. This program's own names
// stay: another of its threads may be reading the file under one.
void RemoveLeftovers(const QString& target)
{
    const QFileInfo file(target);
    QDir folder = file.absoluteDir();
    folder.remove(file.fileName() + QStringLiteral(".kept"));
    const QString prefix = file.fileName() + kCheckInfix;
    for (const QString& left : folder.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System)) {
        bool number = false;
        const pid_t pid = left.mid(prefix.size()).section(QLatin1Char('-'), 0, 0).toInt(&number);
        if (!number || (pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH))
            folder.remove(left);
    }
}

} // namespace

AtomicSettings::AtomicSettings(QString fileName, int lockWaitMs, int retryMs)
    : m_path(std::move(fileName))
    , m_lockWaitMs(lockWaitMs)
    , m_retryMs(retryMs)
{
    ReadFile(QFile::encodeName(m_path), m_file, m_error);
    m_values = m_file;
}

AtomicSettings::~AtomicSettings()
{
    Finish();
    if (!m_changes.empty())
        Write(m_path, m_lockWaitMs, m_changes, m_file, m_error);
}

QVariant AtomicSettings::Value(const QString& key) const
{
    const auto found = m_values.find(NormalKey(key));
    return found == m_values.end() ? QVariant() : found->second;
}

bool AtomicSettings::Contains(const QString& key) const
{
    return m_values.count(NormalKey(key)) != 0;
}

void AtomicSettings::SetValue(const QString& key, const QVariant& value)
{
    QString normal = NormalKey(key);
    const auto found = m_values.find(normal);
    if (found != m_values.end() && SameValue(found->second, value) && !m_set.count(normal))
        return;
    Record({std::move(normal), value});
}

void AtomicSettings::Remove(const QString& key)
{
    Record({NormalKey(key), std::nullopt});
}

void AtomicSettings::Record(AtomicSettings::Change change)
{
    Apply(m_values, change);
    m_set.insert(change.first);
    m_changes.push_back(std::move(change));
    if (m_updatePosted)
        return;
    m_updatePosted = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest));
}

void AtomicSettings::Apply(Values& values, const AtomicSettings::Change& change)
{
    const auto& [key, value] = change;
    if (value) {
        values[key] = *value;
        return;
    }
    const QString below = key + QLatin1Char('/');
    for (auto it = values.begin(); it != values.end();)
        it = it->first == key || key.isEmpty() || it->first.startsWith(below) ? values.erase(it) : std::next(it);
}

void AtomicSettings::ApplyChanges()
{
    m_values = m_file;
    if (m_job && !m_jobInFile) {
        for (const Change& change : m_job->changes)
            Apply(m_values, change);
    }
    for (const Change& change : m_changes)
        Apply(m_values, change);
}

bool AtomicSettings::event(QEvent* event)
{
    if (event->type() != QEvent::UpdateRequest)
        return QObject::event(event);
    m_updatePosted = false;
    if (!m_held)
        SaveInBackground();
    return true;
}

void AtomicSettings::SaveInBackground()
{
    if (m_changes.empty())
        return;
    if (m_job) {
        m_again = true;
        return;
    }
    m_job = std::make_unique<Job>();
    m_job->number = ++m_jobs;
    m_job->changes = std::exchange(m_changes, {});
    m_jobInFile = false;
    m_freshDuringJob = false;
    m_writer = std::thread([this, job = m_job.get(), path = m_path] {
        job->written = Write(path, 0, job->changes, job->file, job->error, &job->renamed);
        if (!job->written) {
            QString unread;
            job->read = ReadFile(QFile::encodeName(path), job->file, unread);
        }
        job->ended = true;
        // Taken on the program's thread; a Save or a fresh read may have taken it before.
        QMetaObject::invokeMethod(this, [this, number = job->number] {
            if (!m_job || m_job->number != number)
                return;
            Finish();
            SaveAgain();
        }, Qt::QueuedConnection);
    });
}

void AtomicSettings::Finish()
{
    if (!m_job)
        return;
    m_writer.join();
    const std::unique_ptr<Job> job = std::move(m_job);
    m_error = job->error;
    // A fresh read made meanwhile is as new as the file the job read after failing; one that
    // found the job's file in place is newer than the file it wrote.
    if ((job->written && !m_jobInFile) || (!job->written && job->read && !m_freshDuringJob))
        m_file = std::move(job->file);
    // What could not be written comes before the changes made since, and is saved again later.
    if (!job->written)
        m_changes.insert(m_changes.begin(), job->changes.begin(), job->changes.end());
    ApplyChanges();
    if (job->written)
        return;
    if (std::exchange(m_retryDue, true))
        return;
    QTimer::singleShot(m_retryMs, this, [this] {
        m_retryDue = false;
        if (!m_held)
            SaveInBackground();
    });
}

void AtomicSettings::SaveAgain()
{
    if (std::exchange(m_again, false))
        SaveInBackground();
}

bool AtomicSettings::ReadAfresh()
{
    const Values before = m_values;
    // A save that has ended is taken at once (its thread has done its work), and the changes
    // made meanwhile are saved as its end would have had them saved.
    if (m_job && m_job->ended) {
        Finish();
        SaveAgain();
    }
    if (m_job)
        m_freshDuringJob = true;
    for (;;) {
        // Whether the file read holds the changes of the save under way: its rename is told
        // while its lock is held, so that no other program's write can come between the two.
        const bool renamedBefore = m_job && m_job->renamed;
        Values read;
        if (!ReadFile(QFile::encodeName(m_path), read, m_error))
            return false;
        if (renamedBefore != (m_job && m_job->renamed))
            continue;
        m_file = std::move(read);
        m_jobInFile = renamedBefore;
        break;
    }
    m_set.clear();
    ApplyChanges();
    return m_values != before;
}

bool AtomicSettings::Save()
{
    if (WriteNow(m_lockWaitMs))
        return true;
    // What was not written is given up: the file as it is holds.
    QString unread;
    ReadFile(QFile::encodeName(m_path), m_file, unread);
    GiveUp();
    return false;
}

bool AtomicSettings::SaveNow()
{
    return WriteNow(0);
}

bool AtomicSettings::WriteNow(int lockWaitMs)
{
    Finish();
    if (m_changes.empty()) {
        m_error.clear();
        return true;
    }
    if (!Write(m_path, lockWaitMs, m_changes, m_file, m_error))
        return false;
    m_changes.clear();
    m_values = m_file;
    return true;
}

void AtomicSettings::GiveUp()
{
    Finish();
    m_changes.clear();
    m_values = m_file;
}

bool AtomicSettings::Write(const QString& path, int lockWaitMs, const std::vector<Change>& changes, Values& file,
    QString& error, std::atomic<bool>* renamed)
{
    error.clear();
    const FileLock lock(path + QStringLiteral(".saving"), lockWaitMs);
    if (!lock.Held()) {
        error = lock.Error();
        return false;
    }
    RemoveLeftovers(path);
    const QByteArray target = QFile::encodeName(path);
    Values values;
    if (!ReadFile(target, values, error))
        return false;
    for (const auto& change : changes)
        Apply(values, change);

    // The new file has the old one's permissions, only its owner's where there was none.
    struct stat old {};
    const mode_t mode = ::stat(target.constData(), &old) == 0 ? old.st_mode & 07777 : 0600;
    const QByteArray written = FreshName(target);
    const int fd = ::open(written.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 || ::fchmod(fd, mode) != 0 || ::close(fd) != 0) {
        error = QStringLiteral("%1: %2").arg(QFile::decodeName(written), QString::fromStdString(std::generic_category().message(errno)));
        ::unlink(written.constData());
        return false;
    }
    bool whole = false;
    {
        QSettings settings(QFile::decodeName(written), QSettings::IniFormat);
        for (const auto& [key, value] : values)
            settings.setValue(key, value);
        settings.sync();
        whole = settings.status() == QSettings::NoError;
    }
    Values back;
    QString unread;
    whole = whole && ReadFile(written, back, unread) && back.size() == values.size()
        && std::equal(back.begin(), back.end(), values.begin(),
            [](const auto& a, const auto& b) { return a.first == b.first && SameValue(a.second, b.second); });
    if (!whole || ::rename(written.constData(), target.constData()) != 0) {
        ::unlink(written.constData());
        error = QStringLiteral("%1 cannot be written whole (the disk may be full)").arg(path);
        return false;
    }
    if (renamed)
        *renamed = true;
    file = std::move(values);
    return true;
}
