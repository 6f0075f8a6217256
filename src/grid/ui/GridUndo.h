#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class CGBAbstractCell;
class CGBCategory;
class CGDoc;

// The last change made in the grid of a class window, which Edit > Undo takes back: the
// cells it changed, each by the kind of pane, the category and the cell number that show
// it, whose records keep what they held before it. The window keeps one, whichever pane or
// tab a change is made in, so that Undo finds the latest change and never an older one; the
// next change ends it. Whether it is still the class's latest change the class itself
// decides: the change keeps the class's count of edits it left, and any edit made after it
// by another route (a mark, a dialog, a curve, a sort, a roster or attendance command)
// moves that count on, so that Undo has nothing to take back. Undo swaps what a cell holds
// with what it kept, so that a second Undo brings the change back.
class GridUndo
{
public:
    struct Place {
        std::uint32_t kind = 0;
        CGBCategory* category = nullptr; // none for the names
        int cell = 0;
        bool operator==(const Place&) const = default;
    };

    explicit GridUndo(CGDoc* doc)
        : m_doc(doc)
    {
    }

    // Ends the last change: its cells keep what they hold now, and Undo has nothing to take
    // back.
    void End();
    // A cell that the change being made is about to change: its record keeps what it holds
    // now. A cell already in the change keeps what it kept.
    void Add(const Place& place, CGBAbstractCell& record);
    // The grid wrote the change being made (its cells, and the class marked modified): it is
    // the class's latest change until the class is edited again.
    void Written();
    // Typing into a cell is one change from its first character on, while nothing else
    // changes the class.
    void SetTyping(const Place& place) { m_typing = place; }
    bool IsTyping(const Place& place) const { return m_typing == place && Latest(); }

    // The first cell of the last change that is still where it was, which Undo shows; none
    // when there is nothing to take back.
    std::optional<Place> Shown() const;
    // Puts back what the change's cells held before it, keeping what they hold now for the
    // next Undo.
    void TakeBack();

private:
    struct Entry {
        Place place;
        const CGBAbstractCell* record = nullptr; // compared, never read: it may be gone
    };
    // The record of an entry while it is still at its place in the class, null otherwise.
    CGBAbstractCell* Record(const Entry& entry) const;
    CGBAbstractCell* RecordAt(const Place& place) const;
    bool Holds(const CGBCategory* category) const;
    // Nothing edited the class since the change was last written.
    bool Latest() const;

    CGDoc* m_doc;
    std::vector<Entry> m_entries;
    std::optional<Place> m_typing;
    std::uint64_t m_edits = 0; // the class's count of edits the change left
};
