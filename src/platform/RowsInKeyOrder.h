#pragma once

#include <cstddef>

// True when each row of a table that an enum indexes names its own place as its key: the
// check (a static_assert) that keeps the rows and the enum in one order.
template <typename Rows, typename Row, typename Key>
constexpr bool RowsInKeyOrder(const Rows& rows, Key Row::*key)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (std::size_t(rows[i].*key) != i)
            return false;
    }
    return true;
}
