#pragma once

#include "shell/ContextBarTable.h"
#include "shell/ShellDocument.h"

#include <QWidget>

class CGBSplit;
class CGDoc;
class QTabBar;
struct ClassView;
struct GridPrintOptions;

// A window of one open class, as the main window and the features see it: the class, the
// view in each of its three slots, the grid, the tab strips, the context bars, the print
// options of the grid and the command route. Features reach the class window only through
// it; dialogs take it as their parent and views follow its ClassRefreshed. The class
// window of the grid (CChildFrame) implements it.
class ClassWindow : public QWidget, public ShellDocument
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    // The categories of the class's current subject, not counting the summary.
    static int RealCategoryCount(const CGDoc* doc);

    virtual CGDoc* Document() const = 0;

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
    // Shows and enables, or hides and disables, one of the context bars.
    virtual void SetContextBarShown(int bar, bool shown) = 0;

    // The tab strip of the categories and report tabs.
    virtual QTabBar* CategoryTabs() const = 0;
    // Refills both tab strips from the class.
    virtual void FillTabs() = 0;
    // The window carries the class's title (its name and term).
    virtual void UpdateFrameTitle() = 0;
    // The status bar's weighting and dropped-score texts of the current subject.
    virtual void UpdateStatus() = 0;

    // The grade grid: its panes, the one in front and its current cell.
    virtual CGBSplit* Split() const = 0;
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

Q_SIGNALS:
    // The tabs were filled again from the class: after a change of its structure or roster,
    // and when the window comes to the front. A view of the second slot that shows the
    // students follows them.
    void ClassRefreshed();
};
