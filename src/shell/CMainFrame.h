#pragma once

#include "shell/CommandRouter.h"
#include "shell/CommandSet.h"

#include <QFont>
#include <QMainWindow>

#include <array>

class ClassWindow;
class CMainToolBar;
class ExitSequence;
class CommandActions;
class CToolBarEx;
class Profile;
class ProgramServices;
class QLabel;
class QMdiArea;

// The program's main window: the frame around the class windows, with the menu bar, the
// main and gradebook toolbars and the status bar. It chooses the toolbar, status bar and
// context bar for the view in front of the active class window, and carries the
// clipboard access of the transfers.
class CMainFrame : public QMainWindow, public CommandSet
{
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    QMdiArea* MdiArea() const { return m_mdiArea; }
    CommandRouter& Router() { return m_router; }
    CommandActions& Actions() { return *m_actions; }
    CMainToolBar* MainToolBar() const { return m_wndToolBar; }
    CMainToolBar* GradebookToolBar() const { return m_gradebookToolBar; }

    // The menu bar of an open class, or the short one while no class is open.
    void ShowClassMenu(bool classOpen);
    bool ClassMenuShown() const { return m_classMenu; }

    // The application font, "Arial" of 8 points on a screen up to 1000 pixels wide and of
    // 10 points on a wider one, made by the first main window.
    static int FontPointSizeForScreenWidth(int width);
    static QFont BaseFont();
    // Grid row height (the text height of "Y" + 3) and character unit (the width of "Y").
    int RowHeight() const { return m_rowHeight; }
    int CharWidth() const { return m_charWidth; }

    // Status-bar indicator 1 or 2 (grading system, drop lowest score).
    void SetIndicatorText(int pane, const QString& text);
    QLabel* Indicator(int pane) const;

    // Shows the toolbar, status bar and context bar of the view in slot `mode` of the
    // active class window.
    void SetDisplayMode(int mode);
    int DisplayMode() const { return m_displayMode; }
    int ContextBar() const { return m_contextBar; }
    ClassWindow* ActiveClassWindow() const;
    // The application's services that the class windows pass on to their features; null
    // while no application runs the window (a window test's own).
    ProgramServices* Program() const { return m_program; }
    void UseProgram(ProgramServices* program);
    // The program's end, which every close of this window asks for.
    ExitSequence& Exit() { return *m_exit; }

    // The clipboard's text as the transfers exchange it, in Windows-1252.
    void CopyToClipboard(const QString& text);
    // Empty, after a message, when the clipboard holds no text.
    QString GetClipboardText();

    // The class name and ":n" for a window number above 0, then the program's name; the
    // program's name alone without a class.
    void UpdateFrameTitle(const QString& documentName, int windowNumber = 0);

    bool ToolBarsLocked() const { return m_locked; }
    void LockToolBars(bool locked);
    // Takes the lock and the main toolbar's hidden state from the layout that the profile
    // section keeps; a section of another version changes nothing.
    void RestoreBandState(const Profile& profile, const QString& section);
    // The menu of the toolbar area: the toolbars, the lock and the customize item.
    QMenu* ToolBarMenu(CToolBarEx* under);

protected:
    // A close, the window system's or File > Exit's, asks for the program's end, which runs
    // later from the main event loop and closes the window once it has ended.
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The main window's commands: the toolbars, the status bar and their lock.
    std::vector<Row> CommandRows();
    void CreateAppFont();
    void CreateToolBars();
    void CreateStatusBar();
    // Ctrl+F6 and Ctrl+Tab, with Shift backwards, cycle the class windows; Ctrl+F4 closes
    // the one in front.
    void CreateWindowKeys();
    // No class is open: the short menu, no gradebook toolbar and blank indicators, as at
    // start.
    void ShowNoClass();

    QMdiArea* m_mdiArea;
    CommandRouter m_router;
    CommandActions* m_actions;
    CMainToolBar* m_wndToolBar = nullptr;
    // Shown with the grid view.
    CMainToolBar* m_gradebookToolBar = nullptr;
    std::array<QLabel*, 3> m_panes{};
    CToolBarEx* m_customizing = nullptr;
    int m_displayMode = 0;
    int m_contextBar = 0;
    int m_rowHeight = 0;
    int m_charWidth = 0;
    bool m_locked = false;
    bool m_classMenu = false;
    ProgramServices* m_program = nullptr;
    ExitSequence* m_exit;
};
