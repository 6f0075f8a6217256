/*
 * Finds the first slot, in enum order, whose target owns a command id; that one target gives the
 * state and runs the command.
 */
#include "shell/CommandRouter.h"

void CommandRouter::SetTarget(Slot slot, CommandTarget* target)
{
    m_targets[std::size_t(slot)] = target;
}

CommandTarget* CommandRouter::Target(Slot slot) const
{
    return m_targets[std::size_t(slot)];
}

CommandTarget* CommandRouter::TargetFor(int id) const
{
    for (CommandTarget* target : m_targets) {
        if (target && target->Handles(id))
            return target;
    }
    return nullptr;
}

CommandState CommandRouter::State(int id) const
{
    if (CommandTarget* target = TargetFor(id))
        return target->State(id);
    CommandState none;
    none.enabled = false;
    return none;
}

bool CommandRouter::Run(int id)
{
    CommandTarget* target = TargetFor(id);
    // A disabled owner ends the matter: a later slot owning the same id is not tried.
    if (!target || !target->State(id).enabled)
        return false;
    target->Run(id);
    return true;
}
