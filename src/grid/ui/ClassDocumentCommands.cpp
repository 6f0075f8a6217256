/*
 * Answers the class document's commands for one window. Handles claims an id only while a document
 * is open, State supplies the check marks, and Run hands the id to the document, the window or one
 * of the private methods. The grade commands change the document first and then share
 * ShowNewGrades, so the window redraws from the new values. Display buttons are looked up in a
 * table that both Handles and Run consult.
 */
#include "grid/ui/ClassDocumentCommands.h"

#include "document/CGDoc.h"
#include "grid/ui/CChildFrame.h"
#include "grid/ui/CGBCellPane.h"
#include "grid/ui/CGBSplit.h"
#include "grid/ui/ContextBarButtons.h"
#include "model/CGBCategory.h"
#include "model/CGBSubject.h"
#include "model/GradingOptions.h"
#include "platform/AppState.h"
#include "resources/CommandIds.h"

#include <iterator>

namespace {

struct DisplayButton {
    int id;
    int mode;
};

constexpr DisplayButton kDisplayButtons[] = {
    {IDC_DISPLAY_POINTS, DISPLAY_POINTS},
    {IDC_DISPLAY_PERCENTS, DISPLAY_PERCENTS},
    {IDC_DISPLAY_LETTERS, DISPLAY_LETTERS},
    {IDC_DISPLAY_POINTS_PERCENTS, DISPLAY_POINTS_PERCENTS},
    {IDC_DISPLAY_POINTS_LETTERS, DISPLAY_POINTS_LETTERS},
};

// Null means the id is no display button: Handles then refuses it and Run does nothing. A pair
// added to kDisplayButtons is therefore claimed and run without a new case in either switch.
const DisplayButton* FindDisplayButton(int id)
{
    for (const DisplayButton& button : kDisplayButtons) {
        if (button.id == id)
            return &button;
    }
    return nullptr;
}

} // namespace

ClassDocumentCommands::ClassDocumentCommands(CChildFrame& frame)
    : m_frame(frame)
{
}

// Needs an open document, since the pointer is dereferenced unchecked; Handles and Run both test
// for one before going on.
CGDoc& ClassDocumentCommands::Doc() const
{
    return *m_frame.Document();
}

bool ClassDocumentCommands::Handles(int id) const
{
    if (!m_frame.Document())
        return false;
    switch (id) {
    case ID_FILE_SAVE:
    case ID_FILE_SAVE_AS:
    case ID_FILE_AUTO_BACKUP:
    case ID_FILE_SHORTCUT_ICON:
    case ID_CALCULATE_GRADES:
    case ID_GRADING_EXCUSE_EMPTY_CATEGORIES:
    case ID_GRADING_DONT_EXCUSE_MISSING:
        return true;
    default:
        return FindDisplayButton(id) != nullptr;
    }
}

CommandState ClassDocumentCommands::State(int id) const
{
    CommandState state;
    if (id == ID_FILE_AUTO_BACKUP)
        state.checked = Doc().m_file.autoBackup != 0;
    else if (id == ID_GRADING_EXCUSE_EMPTY_CATEGORIES)
        state.checked = Doc().m_excuseEmptyCategories != 0;
    else if (id == ID_GRADING_DONT_EXCUSE_MISSING)
        state.checked = !AppState::Global().excuseMissingAssignments;
    return state;
}

void ClassDocumentCommands::Run(int id)
{
    if (!m_frame.Document())
        return;
    switch (id) {
    case ID_FILE_SAVE:
        m_frame.Save();
        return;
    case ID_FILE_SAVE_AS:
        m_frame.SaveAs();
        return;
    case ID_FILE_AUTO_BACKUP:
        Doc().OnFileAutoBackup();
        return;
    case ID_FILE_SHORTCUT_ICON:
        Doc().OnFileShortcutIcon();
        return;
    case ID_CALCULATE_GRADES:
        return OnCalculateGrades();
    case ID_GRADING_EXCUSE_EMPTY_CATEGORIES:
        return OnExcuseEmptyCategories();
    case ID_GRADING_DONT_EXCUSE_MISSING:
        return OnDontExcuseMissing();
    default:
        if (const DisplayButton* button = FindDisplayButton(id))
            OnDisplayMode(button->mode);
        return;
    }
}

void ClassDocumentCommands::OnCalculateGrades()
{
    // Ended before the calculation, so that no cell is still being edited while the grades change.
    if (CGBCellPane* pane = m_frame.Split()->ActivePane())
        pane->EndEdit();
    Doc().CalculateGrades(true);
    ShowNewGrades();
}

void ClassDocumentCommands::OnExcuseEmptyCategories()
{
    GradingOptions::ToggleExcuseEmptyCategories(Doc());
    ShowNewGrades();
}

void ClassDocumentCommands::OnDontExcuseMissing()
{
    GradingOptions::ToggleExcuseMissing(Doc());
    ShowNewGrades();
}

void ClassDocumentCommands::ShowNewGrades()
{
    // The summary is shown again only when it is the current category and its panes are marked for
    // rebuilding. The body is fetched after that, because the rebuild may have changed which pane
    // it is.
    if (Doc().m_currentCategory == 1 && Doc().m_rebuildPanes)
        m_frame.ShowCategory(1);
    if (CGBCellPane* body = m_frame.Split()->Body())
        body->InvalidateWindow();
}

void ClassDocumentCommands::OnDisplayMode(int mode)
{
    CGBSplit& split = *m_frame.Split();
    CGBCellPane* body = split.Body();
    // Without a body the category is null too, so the test below also guards the later uses of
    // body.
    CGBCategory* category = body ? body->Category() : nullptr;
    CGBSubject* subject = Doc().m_pCurrentSubject;
    // The summary has no display modes: its bar hides the buttons.
    if (!category || !subject || category == subject->Category(0))
        return;
    GradingOptions::SetDisplayMode(Doc(), *category, mode);
    body->SetCurrentCell(0);
    if (mode != DISPLAY_POINTS) {
        if (CGBCellPane* names = split.NamePane())
            names->SetHighlight(0);
        if (CGBCellPane* header = split.HeaderPane())
            header->SetHighlight(0);
    }
    // Comes before the repaint, so that the body is drawn with the geometry of the new mode.
    split.RefreshGeometry();
    body->InvalidateWindow();
}
