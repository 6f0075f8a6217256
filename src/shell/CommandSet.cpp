/*
 * Keeps one row per command id in a sorted map and answers the router from it. A row's null
 * functions fall back to defaults, while a null run disables the command.
 */
#include "shell/CommandSet.h"

#include "shell/RunningCommand.h"

CommandSet::CommandSet(std::vector<Row> rows)
{
    SetRows(std::move(rows));
}

void CommandSet::SetRows(std::vector<Row> rows)
{
    for (Row& row : rows)
        Set(std::move(row));
}

void CommandSet::Set(Row row)
{
    const int id = row.id;
    // A later row for the same id wins; plain insert would keep the old one.
    m_rows.insert_or_assign(id, std::move(row));
}

std::vector<int> CommandSet::Ids() const
{
    std::vector<int> ids;
    ids.reserve(m_rows.size());
    for (const auto& [id, row] : m_rows)
        ids.push_back(id);
    return ids;
}

bool CommandSet::Handles(int id) const
{
    return m_rows.count(id) > 0;
}

void CommandSet::Run(int id)
{
    const auto it = m_rows.find(id);
    if (it == m_rows.end() || !it->second.run)
        return;
    // Must live through the call: ExitSequence checks RunningCommand::Any and waits while a
    // command runs.
    const RunningCommand running;
    it->second.run();
}

CommandState CommandSet::State(int id) const
{
    CommandState state;
    const auto it = m_rows.find(id);
    if (it == m_rows.end()) {
        state.enabled = false;
        return state;
    }
    const Row& row = it->second;
    // A null run gives false before the row's own enabled function is asked.
    state.enabled = row.run && (!row.enabled || row.enabled());
    if (row.checked)
        state.checked = row.checked();
    if (row.text)
        state.text = row.text();
    state.visible = !row.visible || row.visible();
    return state;
}
