/*
 * Clears old leftovers, makes the temporary folder, then registers it for removal on a signal and
 * keeps it open, marked and locked, until destruction.
 */
#include "platform/ScratchFolder.h"

#include "platform/RunLeftovers.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <fcntl.h>
#include <unistd.h>

ScratchFolder::ScratchFolder(const QString& prefix)
    : m_folder(TemplateAfterLeftovers(prefix))
{
    if (!m_folder.isValid())
        return;
    m_cleanup.emplace(m_folder.path());
    m_held = ::open(QFile::encodeName(m_folder.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_held >= 0)
        RunLeftovers::Hold(m_held, m_folder.path());
}

ScratchFolder::~ScratchFolder()
{
    if (m_held >= 0)
        ::close(m_held);
}

QString ScratchFolder::TemplateAfterLeftovers(const QString& prefix)
{
    const QString temp = QDir::tempPath();
    // Escaped, the prefix matches literally; the six letters or digits stand where QTemporaryDir
    // fills in XXXXXX.
    RunLeftovers::Remove(temp, QRegularExpression::escape(prefix) + QStringLiteral("-[A-Za-z0-9]{6}"));
    return temp + QLatin1Char('/') + prefix + QStringLiteral("-XXXXXX");
}
