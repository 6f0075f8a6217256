#include "setup/ui/NewClassCommand.h"

#include "document/CGDoc.h"
#include "grid/ui/CChildFrame.h"
#include "resources/CommandIds.h"
#include "setup/NewClassFlow.h"
#include "setup/ui/DialogSetupPages.h"
#include "shell/CMainFrame.h"

bool NewClassCommand::Run(CMainFrame& mainFrame, const std::function<bool(const QString&)>& openFile)
{
    auto document = std::make_unique<CGDoc>();
    DialogSetupPages pages(&mainFrame);
    const NewClassFlow::Result result = NewClassFlow(*document, pages).Run();
    if (result.kind == NewClassFlow::Result::OpenFile)
        return openFile(result.path);
    if (result.kind != NewClassFlow::Result::Created)
        return false;
    CChildFrame* frame = CChildFrame::Open(mainFrame, std::move(document));
    if (result.enterStudentInfo && frame)
        frame->RouteCommand(ID_STUDENT_INFO);
    return frame != nullptr;
}
