#pragma once

class QObject;

// What the main window needs of a class window: the view shown in each of its three
// view slots and its context bars. The class window widget in a sub-window of the main
// window's MDI area implements it.
class ClassWindow
{
public:
    virtual ~ClassWindow() = default;
    // VIEW_CLASSROOM, VIEW_GRID or VIEW_OTHER; null for an empty slot.
    virtual QObject* View(int index) const = 0;
    // Shows and enables, or hides and disables, one of the context bars.
    virtual void SetContextBarShown(int bar, bool shown) = 0;
};
