#pragma once

#include <QString>

#include <optional>

// What a menu item or button of a command shows: enabled, its check mark, a text that
// replaces the table's text (e.g. "Rudodiruv Color On"), and whether it is there at all
// (an item that only some classes have).
struct CommandState {
    bool enabled = true;
    std::optional<bool> checked;
    std::optional<QString> text;
    bool visible = true;
};

// A window or object that answers commands: the active pane, the class document, the
// class window, the main window and the application each have one, and the router
// offers every command to them in that order. `Handles` means "owns the id", whatever
// the state; whether the command can run now is the state's `enabled`.
class CommandTarget
{
public:
    virtual ~CommandTarget() = default;
    virtual bool Handles(int id) const = 0;
    virtual void Run(int id) = 0;
    // Asked only for an id that Handles; the default is enabled with no check mark.
    virtual CommandState State(int id) const
    {
        static_cast<void>(id);
        return {};
    }
};
