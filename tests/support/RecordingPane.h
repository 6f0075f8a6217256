/*
 * Stands in for the active pane and only counts the calls it gets, in public counters a test can
 * read or reset; its kind is chosen at construction.
 */
#pragma once

#include "platform/ActivePane.h"

// A pane in front that counts what the records tell it.
class RecordingPane : public ActivePane
{
public:
    explicit RecordingPane(std::uint32_t kind = PANE_KIND_GRADE)
        : kind(kind)
    {
    }
    std::uint32_t Kind() const override { return kind; }
    // The argument is ignored, so a call with false counts as well.
    void SetModified(bool) override { ++modified; }
    void CellTextLimitReached() override { ++limitReached; }
    void EndEdit() override { ++editsEnded; }
    void ClearSelection() override { ++selectionsCleared; }

    std::uint32_t kind;
    int modified = 0;
    int limitReached = 0;
    int editsEnded = 0;
    int selectionsCleared = 0;
};
