#pragma once

#include "grid/GridNavigator.h"
#include "grid/ui/GridUndo.h"
#include "model/ClassObserver.h"

#include <QPointer>
#include <QWidget>

class CChildFrame;
class CGBCategory;
class CGBCellPane;
class CGBSubject;
class CGBView;
class CGDoc;
class ProgramServices;
class QScrollBar;

// The grade grid of a class window: four panes in two rows and two columns, the corner
// view (0, 0), the student names (1, 0), the column header (0, 1) and the body (1, 1).
// The body's row scrolls with the names vertically and its column with the header
// horizontally, through the splitter's two scroll bars. The name column's width lives
// in the document (75 to 250 pixels) and follows a drag of the column bar. The splitter
// is its class's observer: what the core does to the class reaches the pane in front.
class CGBSplit : public QWidget, public ClassObserver
{
    Q_OBJECT
public:
    enum Slot { CornerSlot, NamesSlot, HeaderSlot, BodySlot };

    CGBSplit(CGDoc* doc, CChildFrame* frame, QWidget* parent = nullptr);
    ~CGBSplit() override;

    CGDoc* Document() const { return m_doc; }
    CChildFrame* Frame() const { return m_frame; }
    // The services of the class window's program, null without them.
    ProgramServices* Program() const;
    CGBView* CornerView() const { return m_corner; }
    CGBCellPane* NamePane() const { return m_names; }
    CGBCellPane* HeaderPane() const { return m_header; }
    CGBCellPane* Body() const { return m_body; }
    CGBCellPane* Pane(Slot slot) const;
    QScrollBar* HorizontalBar() const { return m_hbar; }
    // Height of the header row: two grid rows + 5.
    int HeaderHeight() const;

    // Puts a new pane in a slot: the old one goes, the new one gets its initial update,
    // the layout runs again, and the new pane is in front when the old one was.
    void ReplaceView(Slot slot, CGBCellPane* pane);
    // Lays the panes out, keeping the name column between 75 and 250 pixels; clears the
    // block of the pane in front and scrolls the grid to its top-left corner.
    void RecalcLayout();
    // The panes that show a category measure their cells again (the automatic cell
    // width changed); the scroll position and the current cell stay.
    void RefreshGeometry();

    // The grid pane in front of this class window.
    CGBCellPane* ActivePane() const { return m_active; }
    void SetActivePane(CGBCellPane* pane);
    // Moves the keyboard from one pane to another and makes a cell current there.
    void SwitchTo(CGBCellPane* from, GridNavigator::Target target, int cell);
    // Name and header highlights of the body's current cell.
    void FollowCurrentCell(CGBCellPane* pane, int cell);

    // Scrolls one line toward a content rectangle of a pane when its corner (top-left,
    // or bottom-right) lies outside the visible part; true when it scrolled.
    bool ScrollToward(CGBCellPane* pane, const QRect& content, bool topLeft);
    void ScrollHome(Qt::Orientation orientation);
    // Three rows per wheel notch of 120, at most a page, names and body together.
    void ScrollByWheel(int delta);

    // A command chosen from a pane's pop-up menu that the pane does not answer.
    void RouteCommand(int id);

    // The window's last change in any of its panes and tabs, which Undo takes back.
    GridUndo& LastChange() { return m_lastChange; }
    const GridUndo& LastChange() const { return m_lastChange; }
    // Edit > Undo: shows the last change (its tab in front, its cell current), takes it back
    // and has the grades worked out afresh. A cell being edited in place is the latest
    // change.
    void UndoLastChange();

    // ClassObserver
    void EndEdit() override;
    void ClearSelection() override;
    void Repaint() override;
    // Repaints a window and every widget inside it.
    static void RepaintWhole(QWidget& window);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Place(Slot slot, CGBCellPane* pane);
    void LinkScrolling();
    void SyncRanges();
    bool OverColumnBar(QPoint point) const;
    // The pane that shows a place of a change, its category brought to the front first;
    // null when it cannot be shown.
    CGBCellPane* ShowPlace(const GridUndo::Place& place);
    // The subject of a category while its grades are calculated as they stand; none
    // otherwise.
    CGBSubject* CalculatedSubject(CGBCategory* category) const;

    CGDoc* m_doc;
    CChildFrame* m_frame;
    CGBView* m_corner = nullptr;
    CGBCellPane* m_names = nullptr;
    CGBCellPane* m_header = nullptr;
    CGBCellPane* m_body = nullptr;
    QPointer<CGBCellPane> m_active;
    QScrollBar* m_hbar;
    QScrollBar* m_vbar;
    bool m_draggingColumn = false;
    GridUndo m_lastChange;
};
