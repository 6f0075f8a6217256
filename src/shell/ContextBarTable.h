#pragma once

#include <QStringList>

#include <optional>

class QObject;

// The view slots of a class window.
enum ViewIndex : int { VIEW_CLASSROOM = 0, VIEW_GRID = 1, VIEW_OTHER = 2 };

// The context bars of a class window, one shown at a time for the view in front.
enum ContextBarIndex : int {
    CONTEXT_BAR_NONE = -1,
    CONTEXT_BAR_GRID = 0,
    CONTEXT_BAR_STUDENT_REPORT = 1,
    CONTEXT_BAR_ASSIGNMENT_REPORT = 2,
    CONTEXT_BAR_GRAPH = 3,
    CONTEXT_BAR_CURVE = 4,
    CONTEXT_BAR_CUTOFF_REPORT = 5,
    CONTEXT_BAR_PRINT = 6,
    CONTEXT_BAR_REPORT_CARD1 = 7,
    CONTEXT_BAR_MISSING = 8,
    CONTEXT_BAR_ATTENDANCE = 9,
    CONTEXT_BAR_STATISTICS = 10,
    CONTEXT_BAR_STUDENT_CARD = 11,
    CONTEXT_BAR_REPORT_CARD2 = 12,
};

// Which context bar belongs to a view: the bar a class-view entry gave the view, else by
// the view's class, the entry of its own class or of its nearest listed base class.
class ContextBarTable
{
public:
    // The property that carries the bar of a view made from a class-view entry.
    static constexpr const char* kViewProperty = "contextBar";

    // The class names of a view, its own first and then its bases; nullopt when none is
    // listed, so that the bar shown stays.
    static std::optional<int> ForClasses(const QStringList& classChain);
    static std::optional<int> ForView(const QObject* view);
    // The names of the view's class and its bases, nearest first, without namespaces.
    static QStringList ClassChain(const QObject* view);
};
