#pragma once

#include "shell/CommandTarget.h"

#include <array>
#include <cstddef>

// Sends a command to the first target that handles it, asking in the order of the
// slots: the active pane, the class document, the class window, the main window, the
// application. A command that no target handles is shown disabled and does not run.
class CommandRouter
{
public:
    enum class Slot { Pane, Document, ClassWindow, MainWindow, Application };

    void SetTarget(Slot slot, CommandTarget* target);
    CommandTarget* Target(Slot slot) const;

    // Null when no target handles the command.
    CommandTarget* TargetFor(int id) const;
    CommandState State(int id) const;
    // Runs the command when a target handles it and it is enabled; true when it ran.
    bool Run(int id);

private:
    static constexpr std::size_t kSlotCount = 5;
    std::array<CommandTarget*, kSlotCount> m_targets{};
};
