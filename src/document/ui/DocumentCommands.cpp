/*
 * Routes saving to the window, and backup and shortcut to its document, under one shared
 * open-class rule. The two document actions count on that rule for a document; the check mark
 * tests for one itself and is off without it.
 */
#include "document/ui/DocumentCommands.h"

#include "document/CGDoc.h"
#include "grid/ui/ClassCommandRules.h"
#include "resources/CommandIds.h"
#include "shell/ClassWindow.h"

DocumentCommands::DocumentCommands(ClassWindow& frame)
{
    const auto open = ClassCommandRules::ClassOpen(frame);
    SetRows({
        {.id = ID_FILE_SAVE, .run = [&frame] { frame.Save(); }, .enabled = open},
        {.id = ID_FILE_SAVE_AS, .run = [&frame] { frame.SaveAs(); }, .enabled = open},
        {.id = ID_FILE_AUTO_BACKUP,
            .run = [&frame] { frame.Document()->OnFileAutoBackup(); },
            .enabled = open,
            .checked = [&frame] { return frame.Document() && frame.Document()->m_file.autoBackup != 0; }},
        {.id = ID_FILE_SHORTCUT_ICON, .run = [&frame] { frame.Document()->OnFileShortcutIcon(); }, .enabled = open},
    });
}
