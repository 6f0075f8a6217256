#pragma once

// How the window that shows a class learns what the core did to it. The class keeps one
// observer (the class window registers itself); a class that no window shows has none, and
// its operations then only change the records and the modified marker.
class ClassObserver
{
public:
    virtual ~ClassObserver() = default;
    // The class was marked modified (the window may refresh its title and menus).
    virtual void ClassModified() { }
    // Ends the in-place edit, so that a half-typed text counts before records change.
    virtual void EndEdit() { }
    // Drops the block selection.
    virtual void ClearSelection() { }
    // Repaints the window (new grades are shown).
    virtual void Repaint() { }
};
