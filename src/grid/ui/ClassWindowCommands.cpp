/*
 * Registers the window's commands; the loop copies id into each handler, so 6501 still selects
 * 6501 after the loop ends, while the frame is held by reference.
 */
#include "grid/ui/ClassWindowCommands.h"

#include "grid/ui/CChildFrame.h"
#include "grid/ui/ContextBarButtons.h"
#include "resources/CommandIds.h"

ClassWindowCommands::ClassWindowCommands(CChildFrame& frame)
{
    for (int id = ID_SHOW_CATEGORY_FIRST; id <= ID_SHOW_CATEGORY_LAST; ++id)
        Set({.id = id, .run = [&frame, id] { frame.OnSelectCategory(id); }});
    Set({.id = IDC_DISPLAY_STUDENT_IDS, .run = [&frame] { frame.OnDisplayStudentIds(); }});
    Set({.id = ID_CLASS_RESET_SEATS, .visible = [] { return false; }});
}
