/*
 * Runs the new-class flow on a fresh document and acts on its result: opens a chosen file, hands a
 * created document to a window, or returns false. The document is destroyed on return unless a
 * class was created.
 */
#include "setup/ui/NewClassCommand.h"

#include "document/CGDoc.h"
#include "grid/ui/GridStyle.h"
#include "platform/AppState.h"
#include "resources/CommandIds.h"
#include "setup/NewClassFlow.h"
#include "setup/ui/DialogSetupPages.h"
#include "shell/ClassWindow.h"

bool NewClassCommand::Run(QWidget& parent, QString& programWebId,
    const std::function<bool(const QString&)>& openFile, const OpenWindow& openWindow)
{
    auto document = std::make_unique<CGDoc>(AppState::Global());
    // The wizard sizes the new categories' cells in characters of the grid's font.
    document->m_charWidths = GridStyle::CharWidths();
    DialogSetupPages pages(&parent);
    const NewClassFlow::Result result = NewClassFlow(*document, pages, programWebId).Run();
    if (result.kind == NewClassFlow::Result::OpenFile)
        return openFile(result.path);
    if (result.kind != NewClassFlow::Result::Created)
        return false;
    // Ownership moves to openWindow here, so document must not be used below.
    ClassWindow* frame = openWindow(std::move(document));
    // The window may be null, in which case no command is sent and Run returns false.
    if (result.enterStudentInfo && frame)
        frame->RouteCommand(ID_STUDENT_INFO);
    return frame != nullptr;
}
