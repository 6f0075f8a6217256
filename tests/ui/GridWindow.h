#pragma once

#include "grid/ui/CChildFrame.h"
#include "grid/ui/CGBCellPane.h"
#include "grid/ui/CGBSplit.h"
#include "shell/CMainFrame.h"
#include "support/TestEnvironment.h"

#include <QString>
#include <QStringList>

#include <memory>

class CGBCategory;
class QAction;
class CGBCellRecord;
class CGDoc;

// A class shown in its window inside a main window, offscreen, with the keyboard and
// the mouse of a user: the shared fixture of the grid tests.
class GridWindow
{
public:
    // The window's class windows reach `program` as their application while this lives.
    class ProgramInUse
    {
    public:
        ProgramInUse(GridWindow& window, ProgramServices& program)
            : m_main(window.Main())
        {
            m_main.UseProgram(&program);
        }
        ~ProgramInUse() { m_main.UseProgram(nullptr); }
        ProgramInUse(const ProgramInUse&) = delete;
        ProgramInUse& operator=(const ProgramInUse&) = delete;

    private:
        CMainFrame& m_main;
    };

    explicit GridWindow(std::unique_ptr<CGDoc> document);
    ~GridWindow();

    CMainFrame& Main() { return m_main; }
    CChildFrame& Frame() { return *m_frame; }
    CGDoc& Doc();
    CGBSplit& Split() { return *m_frame->Split(); }
    CGBCellPane& Names() { return *Split().NamePane(); }
    CGBCellPane& Header() { return *Split().HeaderPane(); }
    CGBCellPane& Body() { return *Split().Body(); }
    CGBCellPane* Active() { return Split().ActivePane(); }
    TestEnvironment& Env() { return m_env; }

    // Chooses a tab of the category strip as a click on it would.
    void ShowTab(int index);
    // Category k of the current subject (1 = the first real one).
    CGBCategory& Category(int k);
    CGBCellRecord* Score(int k, int row, int column);
    // Types a score as the teacher does: category k's tab, a click on the cell of the row
    // and the 0-based column, the text, Enter; then a click on the cell again, so that its
    // row is the current student.
    void TypeScore(int k, int row, int column, const QString& text);

    QPoint CellCentre(CGBCellPane& pane, int cell);
    void Click(CGBCellPane& pane, int cell, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Keys and text go where the keyboard is: the open in-place editor or the pane in front.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Type(const QString& text);
    // Runs a command as the menus do.
    void Command(int id);
    // The item of a menu of the menu bar that sends the command, showing the state it has
    // when the menu opens; `titles` lead from the menu bar to the menu. Null when missing.
    QAction* MenuItem(const QStringList& titles, int id);

    int Beeps() const;
    int Messages();

private:
    QWidget* KeyboardTarget();

    TestEnvironment m_env;
    CMainFrame m_main;
    CChildFrame* m_frame = nullptr;
    int m_beepsAtStart = 0;
};
