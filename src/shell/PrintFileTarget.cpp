#include "shell/PrintFileTarget.h"

#include "platform/AppState.h"
#include "platform/Prompt.h"
#include "platform/RunLeftovers.h"
#include "shell/ShellTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kNotEnded = QStringLiteral("The printer could not write the whole document.");

// The permissions the printed file gets: those of the file it replaces, else those of a
// new file.
mode_t PermissionsFor(const QString& path)
{
    struct stat existing {};
    if (::stat(QFile::encodeName(path).constData(), &existing) == 0)
        return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Whether a PDF file ends as a whole document does: a printer that could not write its
// end leaves a file cut short.
bool EndsAsPdf(QFile& file)
{
    constexpr qint64 kTail = 32;
    if (!file.seek(std::max<qint64>(0, file.size() - kTail)))
        return false;
    return file.read(kTail).contains("%%EOF");
}

// A printer of its own for one job that prints to `path`, with the settings the teacher
// chose on `kept`: paper, orientation, margins, resolution, copies and the rest.
std::unique_ptr<QPrinter> JobPrinterFrom(const QPrinter& kept, const QString& path)
{
    auto job = std::make_unique<QPrinter>(QPrinter::HighResolution);
    job->setOutputFileName(path);
    if (job->outputFormat() != kept.outputFormat())
        job->setOutputFormat(kept.outputFormat());
    if (kept.outputFormat() == QPrinter::NativeFormat)
        job->setPrinterName(kept.printerName());
    job->setResolution(kept.resolution());
    job->setPageLayout(kept.pageLayout());
    job->setFullPage(kept.fullPage());
    job->setDocName(kept.docName());
    job->setCreator(kept.creator());
    job->setPageOrder(kept.pageOrder());
    job->setColorMode(kept.colorMode());
    job->setCollateCopies(kept.collateCopies());
    job->setCopyCount(kept.copyCount());
    job->setDuplex(kept.duplex());
    job->setPdfVersion(kept.pdfVersion());
    job->setFontEmbeddingEnabled(kept.fontEmbeddingEnabled());
    job->setPrintRange(kept.printRange());
    job->setFromTo(kept.fromPage(), kept.toPage());
    return job;
}

} // namespace

PrintFileTarget::PrintFileTarget(QPrinter& printer)
    : m_printer(printer)
    , m_path(printer.outputFileName())
    , m_format(printer.outputFormat())
{
    if (m_path.isEmpty())
        return;
    // The temporary file keeps the file's suffix, by which the printer chooses its format.
    const QFileInfo target(m_path);
    const QString suffix = target.suffix().isEmpty() ? QString() : QLatin1Char('.') + target.suffix();
    // What jobs printing to the file left when they were killed goes first.
    RunLeftovers::Remove(target.absolutePath(),
        QStringLiteral("\\.%1-[A-Za-z0-9]{6}%2")
            .arg(QRegularExpression::escape(target.completeBaseName()), QRegularExpression::escape(suffix)));
    m_temp = std::make_unique<QTemporaryFile>(
        target.dir().filePath(QStringLiteral(".%1-XXXXXX%2").arg(target.completeBaseName(), suffix)));
    if (!m_temp->open())
        return;
    RunLeftovers::Hold(m_temp->handle(), m_temp->fileName());
    m_cleanup.emplace(m_temp->fileName());
    m_job = JobPrinterFrom(m_printer, m_temp->fileName());
}

PrintFileTarget::~PrintFileTarget() = default;

bool PrintFileTarget::Ready() const
{
    return m_path.isEmpty() || m_temp->isOpen();
}

bool PrintFileTarget::Commit(bool printerEnded)
{
    if (m_path.isEmpty())
        return printerEnded;
    if (!m_temp->isOpen())
        return Fail(m_temp->errorString());
    if (!printerEnded)
        return Fail(kNotEnded);
    const QString failure = MoveIntoPlace();
    return failure.isEmpty() || Fail(failure);
}

QString PrintFileTarget::MoveIntoPlace()
{
    if (m_format == QPrinter::PdfFormat && !EndsAsPdf(*m_temp))
        return kNotEnded;
    // The document must be on disk before it replaces the earlier one, and goes there as the
    // teacher's, no leftover of a run.
    RunLeftovers::Unmark(m_temp->handle());
    if (::fchmod(m_temp->handle(), PermissionsFor(m_path)) != 0 || ::fsync(m_temp->handle()) != 0)
        return qt_error_string(errno);
    if (std::rename(QFile::encodeName(m_temp->fileName()).constData(), QFile::encodeName(m_path).constData()) != 0)
        return qt_error_string(errno);
    m_temp->setAutoRemove(false);
    m_cleanup.reset();
    return {};
}

bool PrintFileTarget::Fail(const QString& reason)
{
    if (Prompt* prompt = AppState::Global().prompt)
        prompt->Inform(ShellTexts::kProgramTitle, FailureText(m_path, reason), Prompt::Icon::Warning);
    return false;
}

QString PrintFileTarget::FailureText(const QString& path, const QString& reason)
{
    return QStringLiteral("The printed document could not be written as \"%1\".\n\n%2")
        .arg(QDir::toNativeSeparators(path), reason);
}
