#pragma once

#include <cstdint>

// Four-character kind tags of the grid panes, tested by code that must know which
// kind of pane is in front.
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

// The grid pane that has the keyboard. Records tell it about every edit so that it can
// mark its class modified; the UI registers the pane in front in AppState.
class ActivePane
{
public:
    virtual ~ActivePane() = default;
    virtual std::uint32_t Kind() const = 0;
    // Marks the pane's class modified; score edits also clear the grades-up-to-date latch.
    virtual void SetModified(bool modified) = 0;
    // A cell refused an eleventh character.
    virtual void CellTextLimitReached() = 0;
    // Ends the in-place edit, so that a half-typed text counts before records change.
    virtual void EndEdit() { }
    // Drops the block selection.
    virtual void ClearSelection() { }
    // Repaints the class window the pane belongs to (new grades are shown).
    virtual void InvalidateWindow() { }
};
