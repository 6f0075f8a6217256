#include "grading/ui/GradingCommands.h"

#include "document/CGDoc.h"
#include "grid/ui/CChildFrame.h"
#include "grid/ui/CGBCellPane.h"
#include "grid/ui/CGBSplit.h"
#include "model/GradingOptions.h"
#include "platform/AppState.h"
#include "resources/CommandIds.h"

GradingCommands::GradingCommands(CChildFrame& frame)
    : m_frame(frame)
{
    const auto open = [&frame] { return frame.Document() != nullptr; };
    // A switch of what counts, followed by the new grades on screen.
    const auto toggle = [this, open](int id, void (*change)(ClassRecords&), std::function<bool()> checked) {
        return Row{.id = id,
            .run =
                [this, change] {
                    change(*m_frame.Document());
                    ShowNewGrades();
                },
            .enabled = open,
            .checked = std::move(checked)};
    };
    SetRows({
        {.id = ID_CALCULATE_GRADES, .run = [this] { OnCalculateGrades(); }, .enabled = open},
        toggle(ID_GRADING_EXCUSE_EMPTY_CATEGORIES, &GradingOptions::ToggleExcuseEmptyCategories,
            [&frame] { return frame.Document() && frame.Document()->m_excuseEmptyCategories != 0; }),
        toggle(ID_GRADING_DONT_EXCUSE_MISSING, &GradingOptions::ToggleExcuseMissing,
            [] { return !AppState::Global().excuseMissingAssignments; }),
        {.id = ID_GRADING_DISPLAY_SUBJECT_AVERAGES,
            .visible = [&frame] { return frame.Document() && frame.Document()->m_standardsBased; }},
    });
}

void GradingCommands::OnCalculateGrades()
{
    if (CGBCellPane* pane = m_frame.Split()->ActivePane())
        pane->EndEdit();
    m_frame.Document()->CalculateGrades(true);
    ShowNewGrades();
}

void GradingCommands::ShowNewGrades()
{
    const CGDoc& doc = *m_frame.Document();
    if (doc.m_currentCategory == 1 && doc.m_rebuildPanes)
        m_frame.ShowCategory(1);
    if (CGBCellPane* body = m_frame.Split()->Body())
        body->InvalidateWindow();
}
