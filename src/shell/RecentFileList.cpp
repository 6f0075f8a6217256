/*
 * Keeps the list of recent files in step with the profile. The constructor reads the numbered
 * entries, Add and Remove change the list in memory and then write all the slots back, and
 * MenuText shortens a path for display without touching the stored one.
 */
#include "shell/RecentFileList.h"

#include "platform/Profile.h"
#include "widgets/PlainText.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr qsizetype kMaxDisplayLength = 30;

// The profile numbers the recent files from 1.
QString Number(int index)
{
    return QString::number(index + 1);
}

// The first folder, "...", and as many of the last parts of the path as fit; the file
// name alone when even that is too long.
QString Abbreviate(const QString& path)
{
    const QString native = QDir::toNativeSeparators(path);
    if (native.size() <= kMaxDisplayLength)
        return native;
    const QString name = QFileInfo(path).fileName();
    const QChar sep = QDir::separator();
    const QStringList parts = native.split(sep);
    if (parts.size() < 3)
        return name;
    const QString head = parts.first() + sep + parts[1] + sep + QStringLiteral("...");
    QString tail = sep + name;
    // Parts 0 and 1 are already in the head. "C:\Users\me\Documents\Classes\Math.gbk" has a head
    // of 12 characters; "\Classes\Math.gbk" brings it to 29, and "\Documents" would pass 30.
    for (qsizetype i = parts.size() - 2; i > 1; --i) {
        const QString longer = sep + parts[i] + tail;
        if (head.size() + longer.size() > kMaxDisplayLength)
            break;
        tail = longer;
    }
    return head.size() + tail.size() <= kMaxDisplayLength ? head + tail : name;
}

} // namespace

RecentFileList::RecentFileList(Profile& profile)
    : m_profile(profile)
{
    for (int i = 0; i < kSize; ++i) {
        const QString file = m_profile.Text(ProfileKey::RecentFile, Number(i));
        // Empty slots are skipped, so the entries after a gap move up.
        if (!file.isEmpty())
            m_files.append(file);
    }
}

void RecentFileList::Add(const QString& path)
{
    // Made absolute first, so that a relative and a full path to one file match as duplicates.
    const QString file = QFileInfo(path).absoluteFilePath();
    m_files.removeAll(file);
    m_files.prepend(file);
    while (m_files.size() > kSize)
        m_files.removeLast();
    Write();
}

void RecentFileList::Remove(int index)
{
    if (index < 0 || index >= m_files.size())
        return;
    m_files.removeAt(index);
    Write();
}

QString RecentFileList::MenuText(int index) const
{
    // The number is filled in before the path, so a "%1" in a file name stays as it is.
    return QStringLiteral("&%1 %2").arg(index + 1).arg(PlainText::ForMnemonics(Abbreviate(m_files.value(index))));
}

void RecentFileList::Write()
{
    for (int i = 0; i < kSize; ++i) {
        // Slots past the end are removed, or a dropped file would return at the next start.
        if (i < m_files.size())
            m_profile.Set(ProfileKey::RecentFile, m_files[i], Number(i));
        else
            m_profile.Remove(ProfileKey::RecentFile, Number(i));
    }
}
