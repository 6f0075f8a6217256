#pragma once

#include "shell/CommandSet.h"

#include <functional>
#include <memory>
#include <vector>

// The document's place in the command route: the command sets of the features of the
// class in front (file and class editing, grading, the grid, reports, attendance ...),
// each owning its own ids. A command goes to the set that owns it.
class CommandSetList : public CommandTarget
{
public:
    void Add(std::unique_ptr<CommandSet> set);
    const std::vector<std::unique_ptr<CommandSet>>& Sets() const { return m_sets; }
    // Null when no set owns the id.
    CommandSet* OwnerOf(int id) const;
    // Runs before any command of the list: the class window ends the grid's edit there, so
    // that a half-typed score counts in what the command reads or writes.
    void SetBeforeRun(std::function<void()> beforeRun) { m_beforeRun = std::move(beforeRun); }

    bool Handles(int id) const override;
    void Run(int id) override;
    CommandState State(int id) const override;

private:
    std::vector<std::unique_ptr<CommandSet>> m_sets;
    std::function<void()> m_beforeRun;
};
