/*
 * Supplies the buttons of the main and the gradebook toolbar and tells which commands carry a
 * text. One class serves both bars: after construction the main frame calls either Init or
 * InitGradebookButtons, then attaches the menus of the drop-down buttons.
 */
#include "shell/CMainToolBar.h"

#include "resources/CommandIds.h"

#include <set>

namespace {

using Style = CToolBarEx::ButtonStyle;

const std::vector<CToolBarEx::Button>& MainButtons()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The entries with command 0 stand between groups of buttons. The main frame gives each
    // Drop or WholeDrop entry its menu by command, so a new one needs a SetDropDownMenu call there
    // as well.
    static const std::vector<CToolBarEx::Button> buttons = {
        {ID_FILE_NEW, Style::Button},
        {ID_FILE_OPEN, Style::Drop},
        {ID_FILE_NEW_GRADING_PERIOD, Style::Button},
        {ID_FILE_SAVE, Style::Button},
        {ID_FILE_PRINT, Style::WholeDrop},
        {0},
        {ID_HELP_TOPICS, Style::Button},
        {0},
        {ID_EDIT_CUT, Style::Button},
        {ID_EDIT_COPY, Style::Button},
        {ID_EDIT_PASTE, Style::Button},
        {ID_EDIT_FILL_SELECTION, Style::Button},
        {0},
        {ID_CALCULATE_GRADES, Style::Button},
        {ID_GRADING_SCALE, Style::Button},
        {ID_WEB_UPLOAD, Style::WholeDrop},
        {ID_DISPLAY_GRAPHS, Style::WholeDrop},
    };
    return buttons;
}

const std::vector<CToolBarEx::Button>& GradebookButtons()
{
    // The command of the Sort entry itself does nothing in the main frame; its choices come from
    // the attached menu.
    static const std::vector<CToolBarEx::Button> buttons = {
        {ID_SORT_GRADEBOOK, Style::WholeDrop},
        {0},
        {ID_CLASS_ADD_STUDENTS, Style::Button},
        {ID_CLASS_DELETE_STUDENT, Style::Button},
        {0},
        {ID_CLASS_ADD_ASSIGNMENTS, Style::Button},
        {ID_CLASS_DELETE_ASSIGNMENTS, Style::Button},
        {0},
        {ID_GRADING_DROP_LOW_SCORE, Style::Button},
        {ID_GRADING_CURVE_ASSIGNMENT, Style::Button},
        {ID_GRADING_SHOW_DECIMAL_PLACES, Style::Button},
    };
    return buttons;
}

} // namespace

CMainToolBar::CMainToolBar(const QString& title, CommandActions& actions, QWidget* parent)
    : CToolBarEx(title, actions, parent)
{
}

void CMainToolBar::Init()
{
    SetDefaultIconOption(SmallIcons);
    SetButtons(MainButtons(), SelectiveTextOnRight);
}

void CMainToolBar::InitGradebookButtons()
{
    SetDefaultIconOption(SmallIcons);
    SetButtons(GradebookButtons(), SelectiveTextOnRight);
}

bool CMainToolBar::HasButtonText(int command) const
{
    // Of the buttons in the two lists above, only Save and Print are absent here and so get no
    // text. The ID_SEATS commands belong to neither list. A new button stays without text until
    // its command is added.
    static const std::set<int> labelled = {
        ID_CALCULATE_GRADES, ID_SEATS_SHOW_HIDE_GRADES, ID_SEATS_SMALL_LARGE, ID_SORT_GRADEBOOK,
        ID_SEATS_RANDOMIZE, ID_SEATS_ALPHABETIZE, ID_SEATS_ABILITY_GROUP, ID_WEB_UPLOAD, ID_DISPLAY_GRAPHS,
        ID_CLASS_ADD_STUDENTS, ID_CLASS_DELETE_STUDENT, ID_CLASS_ADD_ASSIGNMENTS, ID_CLASS_DELETE_ASSIGNMENTS,
        ID_GRADING_SCALE, ID_GRADING_DROP_LOW_SCORE, ID_EDIT_FILL_SELECTION, ID_FILE_NEW_GRADING_PERIOD,
        ID_GRADING_CURVE_ASSIGNMENT, ID_GRADING_SHOW_DECIMAL_PLACES, ID_HELP_TOPICS, ID_FILE_NEW, ID_FILE_OPEN,
        ID_EDIT_COPY, ID_EDIT_CUT, ID_EDIT_PASTE,
    };
    return labelled.count(command) > 0;
}
