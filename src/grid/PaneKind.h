#pragma once

#include <cstdint>

// Four-character kind tags of the grid panes: how the keyboard moves and what an edit
// means depends on the kind of pane.
constexpr std::uint32_t MakePaneKind(char a, char b, char c, char d)
{
    return (std::uint32_t(std::uint8_t(a)) << 24) | (std::uint32_t(std::uint8_t(b)) << 16)
        | (std::uint32_t(std::uint8_t(c)) << 8) | std::uint32_t(std::uint8_t(d));
}
constexpr std::uint32_t PANE_KIND_GRADE = MakePaneKind('g', 'r', 'd', 'P');
constexpr std::uint32_t PANE_KIND_ASSIGN = MakePaneKind('a', 's', 'n', 'P');
constexpr std::uint32_t PANE_KIND_ATTEND = MakePaneKind('a', 't', 't', 'P');
constexpr std::uint32_t PANE_KIND_NAME = MakePaneKind('i', 't', 'N', 'P');
constexpr std::uint32_t PANE_KIND_SUMMARY_W = MakePaneKind('s', 'm', 'P', 'W');
constexpr std::uint32_t PANE_KIND_SUMMARY_T = MakePaneKind('s', 'm', 'P', 'T');
