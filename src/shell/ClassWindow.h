#pragma once

#include "grid/GridGeometry.h"
#include "shell/ContextBarTable.h"
#include "shell/ShellDocument.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class CGBCategory;
class CGBSplit;
class CGDoc;
class ProgramServices;
class QPrinter;
class QTabBar;
struct ClassView;
struct GridPrintOptions;

// A window of one open class, as the main window and the features see it: the class, the
// view in each of its three slots, the grid's cursor and what the features do to the grid,
// the tab strips, the context bars, the printer, the print options of the grid and the
// command route. Features reach the class window only through it; dialogs take it as
// their parent and views follow its signals. The class window of the grid (CChildFrame)
// implements it.
class ClassWindow : public QWidget, public ShellDocument
{
    Q_OBJECT
public:
    explicit ClassWindow(QWidget* parent = nullptr);
    ~ClassWindow() override;

    // Where the grid's keyboard is: the grid pane in front (whichever view the window
    // shows), the kind of pane and the list it shows, and its current cell.
    struct GridCursor {
        enum class Pane { None, Names, Header, Body };
        Pane pane = Pane::None;
        std::uint32_t kind = 0; // PANE_KIND_..; 0 with no pane in front
        const CGBCategory* category = nullptr;
        int cell = 0; // 1-based; 0 for no current cell
        // The current cell's 0-based row and column; -1 without a current cell, and the
        // column -1 for a pane without columns.
        int row = -1;
        int column = -1;

        explicit operator bool() const { return pane != Pane::None; }
    };

    // The categories of the class's current subject, not counting the summary.
    static int RealCategoryCount(const CGDoc* doc);

    virtual CGDoc* Document() const = 0;
    // The application's services, null while no application runs the window.
    virtual ProgramServices* Program() const = 0;
    // The printer of the window's print jobs: the program's, which keeps the teacher's
    // choices from one job to the next, or, while no application runs the window (a test,
    // a developer program), one of the window's own, kept for the window's life.
    QPrinter& Printer();

    // VIEW_CLASSROOM, VIEW_GRID or VIEW_OTHER; null for an empty slot.
    virtual QObject* View(int index) const = 0;
    // The slot in front.
    virtual int CurrentView() const = 0;
    // The main window's display mode; the slot in front for a window without one.
    virtual int DisplayMode() const = 0;
    // The parent of a dialog about the whole class: the main window, or this window when
    // it has none.
    virtual QWidget* DialogParent() = 0;
    virtual void ShowView(int view) = 0;
    // Shows category number `category` of the current subject in the grid (1 = the
    // summary, 2.. the real categories).
    virtual void ShowCategory(int category) = 0;
    // Shows a view of the second slot made by its entry, with the entry's context bar.
    virtual void ShowClassView(const ClassView& view) = 0;
    // Shows a view of the grid (an attendance month or summary) made by its entry.
    virtual void ShowGridView(const ClassView& view) = 0;
    // The view of its own that the grid shows (an attendance month), null for a category.
    virtual const ClassView* GridView() const = 0;
    // Shows and enables one of the context bars and hides and disables every other one;
    // CONTEXT_BAR_NONE hides them all.
    virtual void ShowContextBar(int bar) = 0;

    // The tab strip of the categories and report tabs. The window marks the tab of the view
    // it shows (none for a view without a tab) whenever the view changes: features read the
    // strip, never mark a tab.
    virtual QTabBar* CategoryTabs() const = 0;
    // Refills both tab strips from the class.
    virtual void FillTabs() = 0;
    // The window carries the class's title (its name and term).
    virtual void UpdateFrameTitle() = 0;
    // The status bar's weighting and dropped-score texts of the current subject.
    virtual void UpdateStatus() = 0;

    // The grade grid: its panes, the one in front and its current cell. The grid's own
    // views and the window tests work on it; the features use the functions below.
    virtual CGBSplit* Split() const = 0;
    // The grid pane in front and its current cell; pane None when no pane is in front.
    virtual GridCursor Cursor() const = 0;
    // The kind, list and current cell of one of the grid's panes, whether in front or not;
    // its pane None when the grid has no such pane.
    virtual GridCursor CursorOf(GridCursor::Pane pane) const = 0;
    // The number of columns of the grid's body; 0 without one.
    virtual int BodyColumns() const = 0;
    // The block selected in the name column; empty for none.
    virtual CellBlock SelectedNames() const = 0;
    // Closes the in-place editor of the pane in front, keeping what was typed.
    virtual void EndGridEdit() = 0;
    // The name column ends its edit, keeping what was typed, and its undo step; false
    // without a name column.
    virtual bool EndNameEdit() = 0;
    // The pane in front shows no current cell any more.
    virtual void DropCurrentCell() = 0;
    // Every pane of the grid repaints.
    virtual void RepaintGrid() = 0;
    // The panes that show a category measure their cells again; the scroll position and
    // the current cell stay.
    virtual void RefreshGridGeometry() = 0;
    // The name column is made again (the roster changed).
    virtual void RebuildNames() = 0;
    // The name column comes to the front with a 0-based student row selected; false
    // without a name column.
    virtual bool SelectStudentRow(int row) = 0;
    // The name column marks a 0-based student row current, staying where it is.
    virtual void MarkStudentRow(int row) = 0;
    // The grid's body prints as File > Print prints it, with the print options set.
    virtual void PrintGrid() = 0;
    // How the grid prints, set by the print commands for the grids they print.
    virtual GridPrintOptions& PrintOptions() = 0;

    // Runs a command as the pane in front would: the route of the class window.
    virtual void RouteCommand(int id) = 0;
    // Whether RouteCommand would run the command: somebody answers it and it is enabled.
    virtual bool CanRoute(int id) const = 0;

    // File > Save As: asks for a file name and saves the class there.
    virtual bool SaveAs() = 0;
    // Closes the window and leaves its class as it was, for a class opened only to print.
    virtual void CloseLeavingClassAsIs() = 0;
    // Puts the questions of a close to the teacher while the window is whole: the offer of a
    // desktop shortcut, then whether to save a changed class, saved on Yes. False when the
    // teacher cancels or the save fails: the class stays as it is, its changes unsaved.
    virtual bool AskBeforeClose() = 0;
    // The questions were asked (AskBeforeClose): the window's close asks nothing more.
    virtual void MarkAnswered() = 0;

    // Whether the second slot is in front showing the view of a command's entry in the
    // view registry (ID_CLASS_SEATING_CHART: the seating chart).
    virtual bool ShowsClassView(int command) const = 0;

Q_SIGNALS:
    // The tabs were filled again from the class: after a change of its structure or roster,
    // and when the window comes to the front. A view of the second slot that shows the
    // students follows them.
    void ClassRefreshed();
    // The students' names changed in place (Transfer Student In): a view that shows them
    // shows them again.
    void StudentNamesChanged();
    // A class setting that reports show changed (Display Subject Averages): the report in
    // front lays itself out again.
    void ReportSettingsChanged();
    // A command ran while the window was in front (from a menu, a bar or a key): a kept
    // view in front that shows what the class or the profile holds shows it as it is now.
    void CommandDone();

private:
    std::unique_ptr<QPrinter> m_ownPrinter;
};
