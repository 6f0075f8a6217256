#pragma once

#include <QString>

#include <functional>
#include <utility>

class ClassWindow;
class CGBSplit;
class CGDoc;
class QWidget;

// One kind of view a class window shows: the summary of a grading system, a category,
// a report tab, an attendance month, a graph or a tool. The class window fills its tab
// strip and its view slots from these entries.
struct ClassView {
    // Tool: a view that only its command shows, without a tab (the seating chart, the
    // class statistics).
    enum class Kind { Summary, Category, Report, Tool };

    Kind kind = Kind::Report;
    // The tab's text; a category's tab carries the category's name instead.
    QString tab;
    // The context bar the main window shows with the view (CONTEXT_BAR_GRID ..).
    int contextBar = 0;
    // The command that shows the view; a tab with one runs it. 0: only its tab shows it.
    int command = 0;
    // Which classes have the view; null: every class.
    std::function<bool(const CGDoc&)> offered;
    // A view of the grid: puts its column header and body into the grid's panes.
    std::function<void(CGBSplit&, CGDoc&)> makePanes;
    // A view of the second slot (reports, graphs, tools): the widget that shows it.
    std::function<QWidget*(ClassWindow&)> makeWidget;
    // A widget of the second slot that the window keeps once made and shows again: brings
    // the kept widget up to date with what the window shows now. Null: the widget is made
    // anew each time the view is shown.
    std::function<void(QWidget&, ClassWindow&)> showAgain;
    // Whether showing the view now would do more of the work that the window does ahead
    // while idle (IdleWork) than a click should hold the window for: a big class's grades
    // still to be calculated for a report. Its tab clicked while that work is under way
    // shows it after the work's last step. Null: never.
    std::function<bool(const ClassWindow&)> needsWorkAhead;

    bool OfferedTo(const CGDoc& doc) const { return !offered || offered(doc); }
    // The view can be shown: it makes panes or a widget. A tab whose view is not built is
    // disabled.
    bool Built() const { return makePanes || makeWidget; }

    // A tool view shown by its command with the given context bar; the caller adds how
    // it is made.
    static ClassView Tool(QString tab, int contextBar, int command)
    {
        ClassView view;
        view.kind = Kind::Tool;
        view.tab = std::move(tab);
        view.contextBar = contextBar;
        view.command = command;
        return view;
    }
};
