#include "document/ui/ClassEditGrid.h"

#include "document/CGDoc.h"
#include "grid/PaneKind.h"
#include "grid/ui/CGBNamePane.h"
#include "grid/ui/CGBSplit.h"
#include "model/CGBCategory.h"
#include "shell/ClassWindow.h"
#include "shell/ContextBarTable.h"

CGDoc& ClassEditGrid::Doc() const
{
    return *m_frame.Document();
}

CGBCellPane* ClassEditGrid::ActivePane() const
{
    return m_frame.CurrentView() == VIEW_GRID ? m_frame.Split()->ActivePane() : nullptr;
}

CGBNamePane* ClassEditGrid::Names() const
{
    return qobject_cast<CGBNamePane*>(m_frame.Split()->NamePane());
}

bool ClassEditGrid::AttendanceShown() const
{
    const CGBCellPane* body = m_frame.Split()->Body();
    return m_frame.CurrentView() == VIEW_GRID && body && body->Kind() == PANE_KIND_ATTEND;
}

int ClassEditGrid::CurrentRow() const
{
    const CGBCellPane* pane = ActivePane();
    if (!pane || pane->CurrentCell() == 0 || pane->Kind() == PANE_KIND_ASSIGN || AttendanceShown())
        return -1;
    const int row = pane->Geometry().CellIndexToPos(pane->CurrentCell()).row;
    return row < Doc().m_studentCount ? row : -1;
}

int ClassEditGrid::TargetRow() const
{
    return ActivePane() ? CurrentRow() : 0;
}

int ClassEditGrid::CurrentColumn() const
{
    const CGBCellPane* pane = ActivePane();
    const CGBCategory* category = pane ? pane->Category() : nullptr;
    const bool assignments = pane && (pane->Kind() == PANE_KIND_GRADE || pane->Kind() == PANE_KIND_ASSIGN);
    if (!assignments || !category || category->IsSummary() || pane->CurrentCell() == 0)
        return -1;
    const int column = pane->Geometry().CellIndexToPos(pane->CurrentCell()).column;
    return column < category->m_columnCount ? column : -1;
}

bool ClassEditGrid::SelectedRows(int& first, int& last) const
{
    const CGBNamePane* names = Names();
    if (!names || names->SelectedBlock().IsEmpty() || AttendanceShown())
        return false;
    first = names->SelectedBlock().first - 1;
    last = std::min<int>(first + names->SelectedBlock().rows, Doc().m_studentCount);
    return first < last;
}

void ClassEditGrid::Rebuild(int category) const
{
    CGDoc& doc = Doc();
    const int shown = category > 0 ? category : doc.m_currentCategory;
    CGBSplit& split = *m_frame.Split();
    split.ReplaceView(CGBSplit::NamesSlot, new CGBNamePane(&doc, &split));
    doc.m_rebuildPanes = 1;
    m_frame.ShowCategory(std::min(shown, ClassWindow::RealCategoryCount(&doc) + 1));
    m_frame.FillTabs();
    Repaint();
}

void ClassEditGrid::Repaint() const
{
    if (CGBCellPane* names = m_frame.Split()->NamePane())
        names->InvalidateWindow();
}
