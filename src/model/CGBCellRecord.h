#pragma once

#include "model/CGBAbstractCell.h"
#include "platform/PackedText.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>

class CGBCategory;
class ClassRecords;

// One editable cell of a grid: a score cell, a header cell (assignment ID, maximum points)
// or a computed summary or term cell. A score cell keeps what the teacher typed as text:
// empty = missing, "e"/"E" = excused, a number = points, a number followed by "%" = percent
// of the column's maximum, any other text = a letter of its category's subject's scale. Next to
// it the cell keeps the score as a percent with 4 decimals.
//
// The maximum-points cell of a score cell is header cell (column count + column) of its
// owner category. The class document stands behind the owner (CGBCategory::Document); a cell
// without one converts no letters and leaves its percent text alone.
//
// Every setter except BeginEdit, EndEdit and CancelEdit marks the owner's class modified; an
// edit of a score, a maximum or an attendance mark also clears its grades latch.
class CGBCellRecord : public CGBAbstractCell
{
public:
    // Text of a check-marked cell (a check mark in the symbol font).
    static constexpr char16_t kCheckMarkChar = 0xD6;
    // The marks the teacher sets on a score.
    enum class Mark { Late, Incomplete, Check };

    // Maximum of 10 characters, no owner: what the archive creates.
    CGBCellRecord();
    ~CGBCellRecord() override;
    CGBCellRecord(const CGBCellRecord&) = delete;
    CGBCellRecord& operator=(const CGBCellRecord&) = delete;
    // A cell of the owner at a position of its list. With an owner the character limit is
    // the owner's cell width, at least 4; without one it is 35.
    CGBCellRecord(ClassRecords* doc, CGBCategory* owner, int index);

    // A class holds a cell for every student and assignment: cells of this class come from
    // a RecordPool of the thread, records of derived classes from the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* cell, std::size_t size) noexcept;
    // The bytes the pooled cells of this thread take.
    static std::size_t PooledBytes();

    const char* ClassName() const override { return "CGBCellRecord"; }
    // Limit, category number, stored mark, length, value, text, uncurved text; the limit
    // is 10 afterwards in both directions. The other fields travel in appended blocks.
    void Serialize(Archive& ar) override;

    void Clear() override;
    bool HoldsNothing() const override;
    // Empties the cell as Clear does (texts, length, value, marks), without an edit and
    // without telling the pane: how the grade calculation clears a result.
    void ClearResult();
    void EndEdit() override;
    // While an edit is open, swaps the cell with what it was when the edit began: its
    // texts, length, value and marks. A second call brings the edit back.
    void CancelEdit() override;
    // Keeps the cell as it is for CancelEdit; an edit already open keeps what it kept, so
    // the several setters of one change (Clear, then SetText) make one step.
    void BeginEdit() override;

    // A keystroke of the grid, against the column's maximum-points cell. Backspace (8)
    // removes the last character; other characters are added while the text is shorter
    // than 10 characters, to the percent text in percent mode. An eleventh character is
    // refused: false then.
    bool TypeChar(QChar c, const CGBCellRecord* header, bool percentMode);
    void Backspace(bool percentMode, const CGBCellRecord* header);
    // Sets the text and recomputes the percent text against the column's maximum. In an
    // owner without columns nothing else happens and the pane is not told.
    void SetText(const QString& text);
    // The uncurved text, cut to 12 characters.
    void SetUncurvedText(const QString& text);
    // Sets or removes one mark; false, changing nothing, when the cell already is so.
    // Marking incomplete removes the late mark; a check mark replaces the score with the
    // check-mark text.
    bool SetMark(Mark mark, bool on);

    // The points that the text stands for against the column's maximum (header may be
    // null). A letter without a maximum counts as its percent / 100, or 0 when
    // noMaximumIsZero is set; a percent without a maximum cell counts as its number.
    float GetValue(const CGBCellRecord* header, bool noMaximumIsZero) const;
    // A numeric text rounded and written with the document's decimal places (the owner's
    // document when none is given, 0 decimals without one); any other text unchanged.
    QString GetDisplayText(const ClassRecords* doc = nullptr) const;
    QString GetUncurvedDisplayText() const;

    // The cell as one item of the clipboard transfer text (13 tab-ended fields), and back:
    // parsing resets the cell, then reads the fields from the position, moving it on.
    QString GetTransferText() const;
    void ParseTransferText(const QString& text, int& position);

    // Keeps the percent text in step with the text (against the maximum-points cell), and
    // the reverse for typing in percent display.
    void UpdatePercentText(const CGBCellRecord* header);
    void UpdatePointsText(const CGBCellRecord* header);

    // The maximum-points header cell of this cell's column; null without an owner with
    // columns or when it is missing. A cell read as const hands out its header and class as
    // const.
    const CGBCellRecord* MaximumCell() const;
    CGBCellRecord* MaximumCell();
    const ClassRecords* Document() const;
    ClassRecords* Document();
    // The category whose lists hold the cell, not owned; null for a cell of none. A cell read
    // as const hands out its category as const.
    const CGBCategory* Owner() const { return m_category; }
    CGBCategory* Owner() { return m_category; }
    void SetOwner(CGBCategory* owner) { m_category = owner; }

    // A text the class file keeps beside the score, empty in nearly every cell: read in line,
    // as a save reads it of every cell.
    QString SpareText() const { return m_aside ? AsideSpareText() : QString(); }
    void SetSpareText(const QString& text);

    // A class holds half a million cells, so a cell takes 64 bytes: its one-byte fields
    // fill the room the base leaves after m_editing, its texts are packed into a word each,
    // and what few cells have (a spare text, the state an open edit began from) is kept
    // beside the cells, in a table of its own.
    std::uint8_t m_stored = 0;
    std::uint8_t m_dropped = 0;
    std::uint8_t m_late = 0;
    std::uint8_t m_checkMark = 0;
    std::uint8_t m_greyed = 0;
    std::uint8_t m_spareMark = 0;
    std::uint8_t m_incomplete = 0;
    std::int16_t m_length = 0; // length of m_text; a cell counts as scored when above 0
    std::int16_t m_maxChars = 10;
    std::int16_t m_categoryNumber = 0;

private:
    std::uint8_t m_aside = 0; // the table beside the cells holds an entry of this cell

public:
    int m_index = 0; // position in the owner's list; modulo the column count, the column
    float m_value = 0; // in summary cells the points possible behind a result
    PackedText m_text;
    PackedText m_uncurvedText; // the score as entered before curving
    PackedText m_percentText;  // the score as a percent with 4 decimals, or "e"/"E"

private:
    CGBCategory* m_category = nullptr; // Owner()

    // What an edit can change: taken by BeginEdit for CancelEdit; not stored.
    struct EditState {
        PackedText text;
        PackedText uncurvedText;
        PackedText percentText;
        std::int16_t length = 0;
        float value = 0;
        std::uint8_t dropped = 0;
        std::uint8_t late = 0;
        std::uint8_t checkMark = 0;
        std::uint8_t incomplete = 0;
    };

    EditState State() const;
    void Restore(EditState state);

    // Marks the owner's class modified; the grades latch is cleared unless the cell is an
    // assignment ID or a calculated summary cell. A score cell tells its category which
    // cell changed, so that what the category keeps of its cells follows.
    void Edited();
    // The cell stands in its owner's score cells at its position (not a header, summary
    // or term cell).
    bool IsScoreCell() const;
    void SetLengthFromText();
    void ClearScoreMarks();
    float LetterPercent(const QString& letter) const;

    // What the table beside the cells keeps of a cell.
    struct Aside {
        QString spareText;
        std::optional<EditState> saved; // while an edit is open
    };
    // The cell's entry, made when asked to (null otherwise when it has none), and its
    // removal once it holds nothing.
    static std::unordered_map<const CGBCellRecord*, Aside>& AsideTable();
    Aside* FindAside(bool make);
    const Aside* FindAside() const;
    QString AsideSpareText() const;
    void DropAsideIfEmpty();
};
