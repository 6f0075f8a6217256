#pragma once

#include <cstdint>

// Where Tab, Enter and the arrow keys take the current cell of a grid pane: along the
// pane, into the neighbouring pane of the class window (names, column header, scores)
// or nowhere, with the beeps that answer the edges. The pane kinds are the tags of
// grid/PaneKind.h; panes of other kinds move without bounds.
class GridNavigator
{
public:
    struct Pane {
        std::uint32_t kind = 0;
        int rows = 0;
        int columns = 0;
    };

    enum class Target { None, Self, Names, Header, Body };

    struct Move {
        Target target = Target::None;
        int cell = 0;          // cell to make current in the target pane
        int beeps = 0;
        bool scrollLeft = false; // the grid goes back to its left edge
        bool scrollTop = false;  // the grid goes back to its top
        bool operator==(const Move&) const = default;
    };

    // `bodyKind` and `bodyColumns` describe the body pane of the same class window.
    GridNavigator(Pane pane, std::uint32_t bodyKind, int bodyColumns);

    // Moves from `current` by `columns` cells across or `rows` cells down (one of
    // them is 0, as the keys give them).
    Move Step(int current, int columns, int rows) const;

private:
    bool Horizontal(int current, int columns, Move& move) const;
    void Vertical(int current, int rows, Move& move) const;
    bool IsGrid() const;

    Pane m_pane;
    std::uint32_t m_bodyKind;
    int m_bodyColumns;
};
