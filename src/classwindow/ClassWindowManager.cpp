/*
 * Opens class files in MDI child windows and brings an existing window forward when it already
 * shows the file. The main window is fetched through a callback at each call, and without one the
 * methods return null or false. OpenDocumentFile loads the document before it makes a window, so a
 * failed load leaves no empty frame behind.
 */
#include "classwindow/ClassWindowManager.h"

#include "document/CGDoc.h"
#include "grid/ui/CChildFrame.h"
#include "platform/AppState.h"
#include "platform/Prompt.h"
#include "setup/ui/NewClassCommand.h"
#include "shell/CMainFrame.h"
#include "shell/ProgramServices.h"
#include "shell/ShellTexts.h"

#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <sys/stat.h>

namespace {

// Whether the two paths name one file: the same device and inode, whatever the links or
// mounts the paths go through; paths of which either names no file now, the same path.
bool SameFile(const QString& a, const QString& b)
{
    struct stat first {};
    struct stat second {};
    if (::stat(QFile::encodeName(a).constData(), &first) != 0 || ::stat(QFile::encodeName(b).constData(), &second) != 0)
        return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
    // Inode numbers are unique only within one device, so both values must match.
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

} // namespace

ClassWindowManager::ClassWindowManager(std::function<CMainFrame*()> mainFrame, QString& programWebId)
    : m_mainFrame(std::move(mainFrame))
    , m_programWebId(programWebId)
{
}

ShellDocument* ClassWindowManager::ActiveDocument()
{
    CMainFrame* main = m_mainFrame();
    QMdiSubWindow* window = main ? main->MdiArea()->currentSubWindow() : nullptr;
    // A subwindow that holds some other kind of widget also gives null, because the cast fails.
    return window ? qobject_cast<CChildFrame*>(window->widget()) : nullptr;
}

bool ClassWindowManager::NewDocument()
{
    CMainFrame* main = m_mainFrame();
    if (!main)
        return false;
    const auto openFile = [this, main](const QString& path) {
        ProgramServices* program = main->Program();
        // Goes through the program's services when there are any and otherwise opens the file
        // directly with this manager.
        return program ? program->OpenDocumentFile(path) : OpenDocumentFile(path);
    };
    return NewClassCommand::Run(*main, m_programWebId, openFile,
        [main](std::unique_ptr<CGDoc> document) { return CChildFrame::Open(*main, std::move(document)); });
}

bool ClassWindowManager::OpenDocumentFile(const QString& path)
{
    CMainFrame* main = m_mainFrame();
    if (!main)
        return false;
    for (QMdiSubWindow* window : main->MdiArea()->subWindowList()) {
        auto* frame = qobject_cast<CChildFrame*>(window->widget());
        // A window whose class has no path yet has no file to compare and is passed over.
        if (frame && !frame->PathName().isEmpty() && SameFile(frame->PathName(), path)) {
            main->MdiArea()->setActiveSubWindow(window);
            return true;
        }
    }
    auto document = std::make_unique<CGDoc>(AppState::Global());
    if (!document->OnOpenDocument(path)) {
        // When the document gives no error text, or there is no prompt, the failure is silent and
        // only the false result reports it.
        if (!document->LastError().isEmpty() && AppState::Global().prompt)
            AppState::Global().prompt->Inform(ShellTexts::kApplicationTitle,
                CGDoc::OpenFailureText(path, document->LastError()), Prompt::Icon::Error);
        return false;
    }
    // The window takes over the document here; the local pointer is empty afterwards.
    CChildFrame::Open(*main, std::move(document));
    return true;
}
