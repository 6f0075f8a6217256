#pragma once

#include "platform/SignalCleanup.h"

#include <QString>
#include <QTemporaryDir>

#include <optional>

// A private temporary folder of one run ("<temp>/<prefix>-XXXXXX", only its owner's), for
// files no one is to keep: a copy of the profile, the pages of a mail run. It goes with
// everything in it when the object goes or a signal ends the program (SignalCleanup); its
// files are to be plain files, not folders. What killed runs of the same prefix left is
// removed as it is made (RunLeftovers).
class ScratchFolder
{
public:
    explicit ScratchFolder(const QString& prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    bool IsValid() const { return m_folder.isValid(); }
    QString ErrorString() const { return m_folder.errorString(); }
    QString Path() const { return m_folder.path(); }
    QString FilePath(const QString& name) const { return m_folder.filePath(name); }

private:
    // The folder's template, once what killed runs left is gone.
    static QString TemplateAfterLeftovers(const QString& prefix);

    std::optional<SignalCleanup> m_cleanup; // goes after the folder
    QTemporaryDir m_folder;
    int m_held = -1; // the folder open, marking it this run's
};
