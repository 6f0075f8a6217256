#include "classwindow/ClassWindowManager.h"

#include "document/CGDoc.h"
#include "grid/ui/CChildFrame.h"
#include "platform/AppState.h"
#include "platform/Prompt.h"
#include "setup/ui/NewClassCommand.h"
#include "shell/CMainFrame.h"
#include "shell/ProgramServices.h"
#include "shell/ShellTexts.h"

#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

ClassWindowManager::ClassWindowManager(std::function<CMainFrame*()> mainFrame, QString& programWebId)
    : m_mainFrame(std::move(mainFrame))
    , m_programWebId(programWebId)
{
}

ShellDocument* ClassWindowManager::ActiveDocument()
{
    CMainFrame* main = m_mainFrame();
    QMdiSubWindow* window = main ? main->MdiArea()->currentSubWindow() : nullptr;
    return window ? qobject_cast<CChildFrame*>(window->widget()) : nullptr;
}

bool ClassWindowManager::NewDocument()
{
    CMainFrame* main = m_mainFrame();
    if (!main)
        return false;
    const auto openFile = [this, main](const QString& path) {
        ProgramServices* program = main->Program();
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
    const QString wanted = QFileInfo(path).absoluteFilePath();
    for (QMdiSubWindow* window : main->MdiArea()->subWindowList()) {
        auto* frame = qobject_cast<CChildFrame*>(window->widget());
        if (frame && QFileInfo(frame->PathName()).absoluteFilePath() == wanted) {
            main->MdiArea()->setActiveSubWindow(window);
            return true;
        }
    }
    auto document = std::make_unique<CGDoc>(AppState::Global());
    if (!document->OnOpenDocument(path)) {
        if (!document->LastError().isEmpty() && AppState::Global().prompt)
            AppState::Global().prompt->Inform(ShellTexts::kApplicationTitle,
                CGDoc::OpenFailureText(path, document->LastError()), Prompt::Icon::Error);
        return false;
    }
    CChildFrame::Open(*main, std::move(document));
    return true;
}
