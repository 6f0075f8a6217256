/*
 * Reads and changes settings, by ProfileKey or by section and key, in one AtomicSettings object
 * that stores them under "section/key" paths. Changes raise m_changes, which tells the save
 * methods whether the file has to be prepared by KeepFileToOwner first. HoldWrites and
 * ReleaseWrites bracket a group of changes, so that one background save at the end covers them
 * all.
 */
#include "platform/Profile.h"

#include "platform/AtomicSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

Profile::Profile()
    : Profile(DefaultFileName())
{
}

QString Profile::DefaultFileName()
{
    // Where QSettings keeps the user's settings of the organisation's application, named
    // without making a QSettings, which would read the whole file only to give its name.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/QuorvelSoftware/G.conf");
}

Profile::Profile(const QString& iniFile, int retryMs)
    : m_settings(std::make_unique<AtomicSettings>(iniFile, kLockWaitMs, retryMs))
{
}

// Ends a hold still in force, so that changes made under it are passed on for saving before the
// settings object goes.
Profile::~Profile()
{
    ReleaseWrites();
}

// Holds do not nest: a second call changes nothing, and the first release ends the hold. The count
// remembered here shows at release whether anything changed in between.
void Profile::HoldWrites()
{
    if (m_held)
        return;
    m_held = true;
    m_changesHeld = m_changes;
    m_settings->Hold(true);
}

void Profile::ReleaseWrites()
{
    if (!m_held)
        return;
    m_held = false;
    m_settings->Hold(false);
    if (m_changes == m_changesHeld)
        return;
    // Write skipped this step during the hold, so it has to come before the save starts.
    KeepFileToOwner();
    m_settings->SaveInBackground();
}

// A true result counts as a change, so inside a hold it also leads to a save at release.
void Profile::ReadAfresh()
{
    if (m_settings->ReadAfresh())
        ++m_changes;
}

int Profile::Int(ProfileKey key, const QString& arg) const
{
    return GetInt(ProfileKeys::Section(key, arg), ProfileKeys::Name(key, arg), ProfileKeys::IntDefault(key));
}

QString Profile::Text(ProfileKey key, const QString& arg) const
{
    return GetString(ProfileKeys::Section(key, arg), ProfileKeys::Name(key, arg), ProfileKeys::TextDefault(key));
}

bool Profile::Set(ProfileKey key, int value, const QString& arg)
{
    return WriteInt(ProfileKeys::Section(key, arg), ProfileKeys::Name(key, arg), value);
}

bool Profile::Set(ProfileKey key, const QString& value, const QString& arg)
{
    return WriteString(ProfileKeys::Section(key, arg), ProfileKeys::Name(key, arg), value);
}

void Profile::Remove(ProfileKey key, const QString& arg)
{
    Remove(ProfileKeys::Section(key, arg), ProfileKeys::Name(key, arg));
}

QString Profile::Path(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

// The default is used only when the key is absent. A stored " 12 px" gives 12 and "-5.9" gives -5,
// while "abc", a lone sign or a number too large for an int gives 0.
int Profile::GetInt(const QString& section, const QString& key, int defaultValue) const
{
    const QVariant v = m_settings->Value(Path(section, key));
    if (!v.isValid())
        return defaultValue;
    // A text value counts by its leading digits, as an integer read of a text does.
    const QString text = v.toString().trimmed();
    qsizetype end = 0;
    if (end < text.size() && (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+')))
        ++end;
    while (end < text.size() && text[end].isDigit())
        ++end;
    bool ok = false;
    const int value = text.left(end).toInt(&ok);
    return ok ? value : 0;
}

QString Profile::GetString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const QVariant v = m_settings->Value(Path(section, key));
    return v.isValid() ? v.toString() : defaultValue;
}

// Does its work once per Profile: it makes the directory for the file and limits an existing file
// to reading and writing by its owner.
void Profile::KeepFileToOwner()
{
    if (m_fileKept)
        return;
    m_fileKept = true;
    // A file made empty here would stay empty while another program holds the lock.
    QFile file(m_settings->FileName());
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (file.exists())
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// The result is true in every case and says only that the value was handed to the settings object;
// whether it was saved is learned from Sync or SyncNow.
bool Profile::Write(const QString& section, const QString& key, const QVariant& value)
{
    // Held, the file is made (to its owner alone) when the writes are released.
    if (!m_held)
        KeepFileToOwner();
    ++m_changes;
    m_settings->SetValue(Path(section, key), value);
    return true;
}

bool Profile::WriteInt(const QString& section, const QString& key, int value)
{
    return Write(section, key, value);
}

bool Profile::WriteString(const QString& section, const QString& key, const QString& value)
{
    return Write(section, key, value);
}

bool Profile::Contains(const QString& section, const QString& key) const
{
    return m_settings->Contains(Path(section, key));
}

// Counts as a change even when the key was not there. The file is not prepared here but by the
// save that follows.
void Profile::Remove(const QString& section, const QString& key)
{
    ++m_changes;
    m_settings->Remove(Path(section, key));
}

bool Profile::Sync()
{
    // A write held made no file yet.
    if (m_changes != 0)
        KeepFileToOwner();
    return m_settings->Save();
}

QString Profile::SyncError() const
{
    return m_settings->SaveError();
}

// False means that this attempt did not save the changes; they are then passed to a background
// save, so the caller need not start one. Sync, by contrast, only returns the result of its own
// save.
bool Profile::SyncNow()
{
    if (m_changes != 0)
        KeepFileToOwner();
    if (m_settings->SaveNow())
        return true;
    m_settings->SaveInBackground();
    return false;
}

bool Profile::Unwritten() const
{
    return m_settings->Unwritten();
}

// The change count stays as it was, so a later Sync still sees it as non-zero.
void Profile::DropChanges()
{
    m_settings->GiveUp();
}

QString Profile::FileName() const
{
    return m_settings->FileName();
}
