#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// A multi-character kind tag, its characters in the order written: Tag("lTxt").
constexpr std::uint32_t Tag(const char (&text)[5])
{
    return (std::uint32_t(std::uint8_t(text[0])) << 24) | (std::uint32_t(std::uint8_t(text[1])) << 16)
        | (std::uint32_t(std::uint8_t(text[2])) << 8) | std::uint32_t(std::uint8_t(text[3]));
}
constexpr std::uint32_t Tag(const char (&text)[4])
{
    return (std::uint32_t(std::uint8_t(text[0])) << 16) | (std::uint32_t(std::uint8_t(text[1])) << 8)
        | std::uint32_t(std::uint8_t(text[2]));
}

// The kinds of report items; the kind decides how an item is drawn and printed.
namespace CellKind {
constexpr std::uint32_t Value = 0;              // a value column: right-aligned in the body
constexpr std::uint32_t Label = Tag("lTxt");    // plain label or value
constexpr std::uint32_t Wrapped = Tag("CTC");   // word-wrapped text
constexpr std::uint32_t List = Tag(";lTC");     // list wrapped at its semicolons
constexpr std::uint32_t Lines = Tag("RTC");     // lines split at carriage return + line feed
constexpr std::uint32_t Underlined = Tag("uTxt");
constexpr std::uint32_t Rule = Tag("rule"); // no text: a line from the box's top left to its bottom right
constexpr std::uint32_t StudentTitle = Tag("sNam");
constexpr std::uint32_t RightValue = Tag("RTxt");
constexpr std::uint32_t RowName = Tag("name"); // a student row's name or ID; the sorts find rows by it
constexpr std::uint32_t Points = Tag("gPts");
constexpr std::uint32_t ShortName = Tag("sANm");
constexpr std::uint32_t FullName = Tag("fANm");
constexpr std::uint32_t LabelValue = Tag("lBtx");
constexpr std::uint32_t CategoryName = Tag("catN");
constexpr std::uint32_t Total = Tag("cPtE");
constexpr std::uint32_t TotalPercent = Tag("pTVT");
constexpr std::uint32_t PointsValue = Tag("aPts");
constexpr std::uint32_t Letter = Tag("LGrd");
constexpr std::uint32_t SubjectName = Tag("subN");
constexpr std::uint32_t SubjectHeading = Tag("subD");
constexpr std::uint32_t StudentSignature = Tag("sSig");
constexpr std::uint32_t ParentSignature = Tag("pSig");
constexpr std::uint32_t TeacherSignature = Tag("tSig");
constexpr std::uint32_t TeacherPhone = Tag("tFon");
constexpr std::uint32_t Framed = Tag("frmT"); // lines inside a drawn frame (a form's field)
// Not an item: the end of a printed page in a body list.
constexpr std::uint32_t PageBreak = 0xFFFFFFFFu;
} // namespace CellKind

// A box in screen pixels of the report page: left, top, right, bottom.
struct CellBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    bool operator==(const CellBox&) const = default;
};

// One positioned text item of a report page: a box in screen pixels, a text, a kind tag
// and the student row it belongs to. Texts that wrap carry their lines, worked out when the
// report is laid out, so that the screen, the printer and the web page show the same lines.
struct CGBTextCell {
    CellBox box;
    CellBox drawBox; // the box as placed; the row sorts take their geometry from it
    QString text;
    QStringList lines; // the wrapped lines of a text that wraps; empty: one line, the text
    std::uint32_t kind = CellKind::Label;
    int sortValue = 0; // the key of ranking by score
    int studentId = 0; // numeric ID of the student the item belongs to; 0 for none
    int student = -1;  // the student row the item belongs to; -1 for none
    int width = 0;
    int height = 0;
    bool rightBlock = false;
    // A subject name's rules above and below it run from its left to here; 0: no rules.
    int ruleRight = 0;

    // An item whose box reaches 3 pixels left of x and 2 pixels right of x + width, so that
    // text drawn at the box's left + 2 starts 1 pixel left of x.
    static CGBTextCell Set(const QString& text, int width, int height, int x, int y, std::uint32_t kind);
    // The marker that ends a printed page in a body list.
    static CGBTextCell PageBreak();

    bool IsPageBreak() const { return kind == CellKind::PageBreak; }
    // Places the box at (x, y) with the item's width and height, without the margins of
    // Set; the placed box is kept.
    void MoveTo(int x, int y);
    // Moves the item down (up for a negative step), its placed box with it.
    void Shift(int dy);
    // Takes wrapped lines and the height they need at the line height.
    void SetLines(const QStringList& wrapped, int lineHeight);
    // The lines to draw: the wrapped lines, or the text as one line.
    QStringList DrawnLines() const;
};
