/*
 * Registers one command per display button, all leading to OnDisplayMode with the mode paired to
 * the button's id. That method stores the mode for the category in the grid, then resets the
 * current cell, refreshes the geometry and repaints. The handlers capture this, so the object must
 * stay where it is while they can run.
 */
#include "grid/ui/GridCommands.h"

#include "document/CGDoc.h"
#include "grading/GradingOptions.h"
#include "grid/ui/CGBCellPane.h"
#include "grid/ui/CGBSplit.h"
#include "grid/ui/ClassCommandRules.h"
#include "grid/ui/ContextBarButtons.h"
#include "model/CGBCategory.h"
#include "model/CGBSubject.h"
#include "shell/ClassWindow.h"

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

} // namespace

GridCommands::GridCommands(ClassWindow& frame)
    : m_frame(frame)
{
    for (const DisplayButton& button : kDisplayButtons) {
        const int mode = button.mode;
        Set({.id = button.id,
            .run = [this, mode] { OnDisplayMode(mode); },
            .enabled = ClassCommandRules::ClassOpen(frame)});
    }
}

void GridCommands::OnDisplayMode(int mode)
{
    // Relies on an open class, which the ClassOpen rule set on these commands stands for; the
    // document is not tested again.
    CGDoc& doc = *m_frame.Document();
    CGBSplit& split = *m_frame.Split();
    CGBCellPane* body = split.Body();
    // A missing body leaves the category null, so the return below covers both cases.
    CGBCategory* category = body ? body->Category() : nullptr;
    CGBSubject* subject = doc.SubjectInFront();
    // The summary has no display modes: its bar hides the buttons.
    if (!category || !subject || category == subject->Category(0))
        return;
    GradingOptions::SetDisplayMode(doc, *subject, *category, mode);
    body->SetCurrentCell(0);
    if (mode != DISPLAY_POINTS) {
        if (CGBCellPane* names = split.NamePane())
            names->SetHighlight(0);
        if (CGBCellPane* header = split.HeaderPane())
            header->SetHighlight(0);
    }
    split.RefreshGeometry();
    body->InvalidateWindow();
}
