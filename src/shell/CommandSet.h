#pragma once

#include "shell/CommandTarget.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

// The commands of one feature as a table: one row per command id it owns, saying what
// the command does and how its menu item and buttons look. A set owns its ids whether or
// not they can run now; `enabled` says that.
class CommandSet : public CommandTarget
{
public:
    struct Row {
        int id = 0;
        // What the command does; null while the command is not built (shown disabled).
        std::function<void()> run = {};
        // Null: enabled whenever it can run.
        std::function<bool()> enabled = {};
        // Null: no check mark.
        std::function<bool()> checked = {};
        // Null: the command table's text.
        std::function<QString()> text = {};
        // Null: always there.
        std::function<bool()> visible = {};
    };

    CommandSet() = default;
    explicit CommandSet(std::vector<Row> rows);

    // Adds a row, or replaces the row of its id (a pane that answers a command its base
    // pane disables).
    void Set(Row row);
    void SetRows(std::vector<Row> rows);
    // The ids this set owns, in ascending order.
    std::vector<int> Ids() const;

    bool Handles(int id) const final;
    void Run(int id) final;
    CommandState State(int id) const final;

private:
    std::map<int, Row> m_rows;
};
