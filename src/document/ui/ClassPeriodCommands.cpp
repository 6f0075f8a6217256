/*
 * Binds two commands that copy the open class and one that edits its class information. Copy ends
 * the grid edit, runs the chosen ClassCopier command with WindowCopySteps as its link to the
 * window, and then shows the class whatever the outcome was. The web login is held by reference,
 * so the dialog works on the caller's own string.
 */
#include "document/ui/ClassPeriodCommands.h"

#include "document/CGDoc.h"
#include "document/ui/CGBDialogChangeClass.h"
#include "document/ui/WindowCopySteps.h"
#include "grid/ui/ClassCommandRules.h"
#include "resources/CommandIds.h"
#include "shell/ClassWindow.h"
#include "shell/ProgramServices.h"

ClassPeriodCommands::ClassPeriodCommands(ClassWindow& frame, QString& programWebId)
    : m_frame(frame)
    , m_programWebId(programWebId)
{
    const auto open = ClassCommandRules::ClassOpen(frame);
    SetRows({
        {.id = ID_FILE_NEW_GRADING_PERIOD, .run = [this] { Copy(&ClassCopier::OnFileNewGradingPeriod); }, .enabled = open},
        {.id = ID_FILE_CLONE, .run = [this] { Copy(&ClassCopier::OnFileClone); }, .enabled = open},
        {.id = ID_CLASS_CHANGE_CLASS_INFO, .run = [this] { OnClassChangeClassInfo(); }, .enabled = open},
    });
}

// The member pointer lets both copy commands share the same steps before and after.
void ClassPeriodCommands::Copy(ClassCopier::Outcome (ClassCopier::*command)())
{
    CGDoc& doc = *m_frame.Document();
    m_frame.EndGridEdit();
    WindowCopySteps steps(m_frame, m_programWebId);
    ClassCopier copier(doc, steps);
    const ClassCopier::Outcome outcome = (copier.*command)();
    if (outcome == ClassCopier::Outcome::Saved) {
        // Only a saved outcome reaches the recent files, and only when the window has a program.
        if (ProgramServices* program = m_frame.Program())
            program->AddToRecentFileList(doc.GetPathName());
    }
    // The window shows the class as the command left it: new, or showing points.
    steps.ShowClass(doc);
}

void ClassPeriodCommands::OnClassChangeClassInfo()
{
    if (CGBDialogChangeClass::Edit(*m_frame.Document(), m_programWebId, &m_frame))
        m_frame.UpdateFrameTitle();
}
