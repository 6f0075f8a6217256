/*
 * Passes each command to the first added set that owns its id; an id without an owner shows
 * disabled and does nothing.
 */
#include "shell/CommandSetList.h"

void CommandSetList::Add(std::unique_ptr<CommandSet> set)
{
    m_sets.push_back(std::move(set));
}

CommandSet* CommandSetList::OwnerOf(int id) const
{
    for (const std::unique_ptr<CommandSet>& set : m_sets) {
        if (set->Handles(id))
            return set.get();
    }
    return nullptr;
}

bool CommandSetList::Handles(int id) const
{
    return OwnerOf(id) != nullptr;
}

void CommandSetList::Run(int id)
{
    CommandSet* set = OwnerOf(id);
    if (!set)
        return;
    // Called before the set runs, and skipped when no set owns the id.
    if (m_beforeRun)
        m_beforeRun();
    set->Run(id);
}

CommandState CommandSetList::State(int id) const
{
    if (const CommandSet* set = OwnerOf(id))
        return set->State(id);
    CommandState none;
    none.enabled = false;
    return none;
}
