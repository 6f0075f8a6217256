#pragma once

#include "grid/ui/ClassView.h"
#include "grid/ui/ContextBarButtons.h"
#include "grid/ui/GridPrintOptions.h"
#include "shell/ClassWindow.h"

#include <QPointer>

#include <map>
#include <memory>

class CGBCategory;
class CGBSubject;
class CGBCellPane;
class CommandTarget;
class ClassWindowCommands;
class CommandSetList;
class CGBSplit;
class CGDoc;
class CMainFrame;
class QMdiSubWindow;
class QStackedWidget;
class QTabBar;
class QPushButton;

// The window of one open class inside the main window: the subject and category tab
// strips, the context bars of which the main window shows one, and three view
// slots (the classroom slot, which stays empty, the grade grid, and a second view for
// reports, graphs and tools). Its tabs and views come from the class views of the
// features (ClassViewRegistry), and the features' command sets answer in the document's
// place of the command route while the class is in front. It keeps the menus and the
// status bar in step with the class.
class CChildFrame : public ClassWindow
{
    Q_OBJECT
public:
    CChildFrame(std::unique_ptr<CGDoc> document, CMainFrame* mainFrame);
    ~CChildFrame() override;

    // Puts a class in a new window of the main window's MDI area and shows it.
    static CChildFrame* Open(CMainFrame& mainFrame, std::unique_ptr<CGDoc> document);
    CMainFrame* MainFrame() const { return m_mainFrame; }
    QTabBar* SubjectTabs() const { return m_subjectTabs; }
    QWidget* Bar(int index) const;
    QPushButton* BarButton(int bar, int id) const;

    // ClassWindow
    CGDoc* Document() const override { return m_doc.get(); }
    ProgramServices* Program() const override;
    QObject* View(int index) const override;
    int CurrentView() const override { return m_currentView; }
    int DisplayMode() const override;
    QWidget* DialogParent() override;
    const ClassView* GridView() const override { return m_gridView; }
    void ShowContextBar(int bar) override;
    QTabBar* CategoryTabs() const override { return m_categoryTabs; }
    CGBSplit* Split() const override { return m_split; }
    GridCursor Cursor() const override;
    GridCursor CursorOf(GridCursor::Pane pane) const override;
    int BodyColumns() const override;
    CellBlock SelectedNames() const override;
    void EndGridEdit() override;
    bool EndNameEdit() override;
    void DropCurrentCell() override;
    void RepaintGrid() override;
    void RefreshGridGeometry() override;
    void RebuildNames() override;
    bool SelectStudentRow(int row) override;
    void MarkStudentRow(int row) override;
    void PrintGrid() override;
    bool ShowsClassView(int command) const override;
    GridPrintOptions& PrintOptions() override { return m_print; }

    // ShellDocument: the class of this window, for the application's file commands.
    QString PathName() const override;
    bool IsModified() const override;
    void SetModified(bool modified, bool invalidateGrades) override;
    // Saves in place, or asks for a file name when the class has none; a failure is
    // reported.
    bool Save() override;
    // File > Save As: asks for a file name (cancel saves nothing) and saves the class
    // there; the class then belongs to that file.
    bool SaveAs() override;

    // Closes the window and leaves its class as it was: no shortcut offer, no "Save
    // changes?" question, no backup copy. For a class opened only to be printed.
    void CloseLeavingClassAsIs() override;
    bool AskBeforeClose() override;
    void MarkAnswered() override { m_answered = true; }

    // The features' command sets of this class.
    CommandSetList& FeatureCommands() const { return *m_featureCommands; }

    // Shows category number `category` of the current subject in the grid (1 = the
    // summary, 2.. the real categories). Nothing happens when it is shown already and the
    // document asks for no rebuild, and the summary is refused in the restricted
    // start-up password mode.
    void ShowCategory(int category) override;
    // Shows a category of any subject of the class in the grid, its subject's tab and its
    // own in front; false when the class has no such category.
    bool ShowCategoryOf(const CGBCategory& category);
    void ShowView(int view) override;
    // Shows a view of the second slot: the entry makes its widget, which replaces the
    // view shown there, and the main window shows the entry's context bar. The widget of an
    // entry that keeps its widget (ClassView::showAgain) is made once and shown again.
    void ShowClassView(const ClassView& view) override;
    // Shows a view of the grid (an attendance month or summary): the entry fills the grid's
    // header and body, and the main window shows the entry's context bar. No category tab
    // is marked meanwhile; each brings its category back.
    void ShowGridView(const ClassView& view) override;
    // The pop-up menus' "Classroom" (6500) shows the seating chart; 6501 + i category i.
    void OnSelectCategory(int id);
    // The grid bar's "Display\nStudent ID's": the name column cycles through names, ID
    // numbers and both.
    void OnDisplayStudentIds();
    // Refills both tab strips from the class.
    void FillTabs() override;
    // The window carries the class's title (its name and term).
    void UpdateFrameTitle() override;
    // The status bar's weighting and dropped-score texts of the current subject.
    void UpdateStatus() override;

    // The split's pane in front changed: the main window's commands go to it first.
    void PaneActivated(CGBCellPane* pane);
    // A command that a pane's pop-up menu offers and the pane does not answer.
    void RouteCommand(int id) override;
    // Whether RouteCommand would run the command: somebody answers it and it is enabled.
    bool CanRoute(int id) const override;

protected:
    // Offers the shortcut and asks to save a modified class (Cancel keeps the window);
    // the backup copy is written when the window goes.
    void closeEvent(QCloseEvent* event) override;
    // The pane in front keeps what its in-place editor holds.
    void EndActivePaneEdit();

private:
    void CreateBars();
    void OnSelchangeCategoryTab(int index);
    void ShowTab(int index);
    // A report tab hands over to its report: the command that shows it, or the view itself.
    void ShowReportTab(const ClassView& view);
    // A report tab clicked while the window still works ahead (IdleWork), whose report needs
    // more of that work than a click should hold the window for (ClassView::needsWorkAhead),
    // waits for the work's last step; true when the tab waits. It then shows its report
    // unless the teacher has shown something else meanwhile.
    bool WaitForWorkAhead(const ClassView& view);
    void ShowWaitingReport();
    // What the window shows: the view in front, the subject and the category.
    struct Shown {
        const QObject* view = nullptr;
        const CGBSubject* subject = nullptr;
        int category = 0;
        bool operator==(const Shown&) const = default;
    };
    Shown ShownNow() const;
    // The category strip marks the tab of the view in front: the category the grid shows,
    // or the report of the second slot. A view without a tab (an attendance month, a graph,
    // a tool) marks none the teacher sees. Every change of the view in front ends here.
    void SyncCategoryTabs();
    // The tab of the view in front; -1 for a view without one.
    int ShownTab() const;
    QString ShownViewName() const;
    void OnSelchangeSubjectTab(int index);
    void OnMdiActivate(QMdiSubWindow* window);
    // The keyboard goes to the view in front (the grid's pane in front), unless it is in
    // that very pane or view already (a cell being typed in).
    void KeyboardToFrontView();
    // The summary, or in the restricted password mode the first category; a subject
    // without categories shows its empty summary either way.
    void ShowFirstCategory();
    void ShowPanes(int category);
    // The pane in front answers commands first: the grid's active pane, or the view of the
    // second slot when it answers commands.
    CommandTarget* FrontPane() const;
    void RouteFrontPane();
    // The main window shows the class menu, whose items follow the class in front.
    void UpdateMenus();
    // Shows the title of the class after a save, and reports a save that failed.
    bool ReportSave(bool saved, const QString& path);
    void UpdateGridBar(bool summary);
    // Each button of the shown context bar is enabled only while its command can run.
    void UpdateBarButtons();
    void RefreshBarButtons(int index);
    // This window is the main window's class window in front.
    bool InFront() const;
    // The main window shows the toolbars and bar of the view in slot `view`, when this
    // window is in front.
    void FollowInMainFrame(int view);
    void ActivateNames();
    CGBCellPane* GridPane(GridCursor::Pane slot) const;
    // The widget of an entry for the second slot: the kept one brought up to date, or a new
    // one (kept when the entry keeps its widget).
    QWidget* ClassViewWidget(const ClassView& view);
    bool IsKept(const QWidget* widget) const;

    std::unique_ptr<CGDoc> m_doc;
    bool m_leaveClassAsIs = false; // closing skips the steps that close a class
    bool m_answered = false; // the close's questions were asked
    std::unique_ptr<CommandSetList> m_featureCommands;
    std::unique_ptr<ClassWindowCommands> m_windowCommands;
    CMainFrame* m_mainFrame;
    QTabBar* m_subjectTabs;
    QTabBar* m_categoryTabs;
    // The context bars by index.
    std::map<int, QWidget*> m_bars;
    QStackedWidget* m_views;
    CGBSplit* m_split;
    QPointer<QWidget> m_otherView;
    // The entry whose view the second slot shows: its command, kind and tab.
    int m_otherCommand = 0;
    ClassView::Kind m_otherKind = ClassView::Kind::Tool;
    QString m_otherTab;
    // The widgets of the second slot kept between showings, by their entries; hidden while
    // another view is shown.
    std::map<const ClassView*, QPointer<QWidget>> m_keptViews;
    QWidget* m_classroom;
    int m_currentView = 1;
    // The view of its own the grid shows (ShowGridView); null while it shows a category.
    const ClassView* m_gridView = nullptr;
    GridPrintOptions m_print;
    // The report tab waiting for the work ahead, and what the window showed when it was
    // clicked.
    const ClassView* m_waitingReport = nullptr;
    Shown m_waitingOver;
};
