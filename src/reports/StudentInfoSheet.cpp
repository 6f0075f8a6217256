/*
 * Lays out contact blocks for one student or for the whole class in two columns. Layout() turns
 * each student into a Block of already split address and comment lines, because their counts
 * decide how tall the block is before anything is placed. PlaceBlock() then appends the cells to
 * the layout's body and returns the cursor, from which Layout() works out the next row, the page
 * breaks and the content height. Kind() publishes Layout() in the report's descriptor.
 */
#include "reports/StudentInfoSheet.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "platform/JobProgress.h"
#include "platform/TextMeasurer.h"
#include "reports/ReportHeader.h"
#include "reports/ReportKind.h"
#include "reports/ReportRequest.h"
#include "resources/CommandIds.h"
#include "reports/WrapText.h"

#include <algorithm>

namespace {

// One student's block: its address lines and the lines its comment wraps to beyond the first.
struct Block {
    QStringList address;
    QStringList comment;

    // Three address lines and a two-line comment give 4. Splitting or wrapping an empty text still
    // yields one empty line, so a real student gives at least 1; a default Block would give -1.
    int ExtraLines() const { return int(address.size() + comment.size()) - 1; } // A + C
};

Block BlockOf(const CGBStudentRecord& student, const TextMeasurer& font)
{
    // This cell is built just for its box: the wrap width is taken from what Set() makes of
    // kCommentWidth, plus 2.
    const CGBTextCell comment = CGBTextCell::Set(QString(), StudentInfoSheet::kCommentWidth, 0, 0, 0, CellKind::Wrapped);
    return {student.m_address.split(QStringLiteral("\r\n")),
        WrapText(student.m_privateComments, comment.box.Width() + 2, font, WrapRule::Words)};
}

// Lays a block out at (x, y): label and value per row. Returns the cursor below the e-mail
// row; the comment hangs below it.
int PlaceBlock(ReportLayout& layout, const CGBStudentRecord& student, const Block& block, int x, int y,
    int labelWidth)
{
    // Five rows, the address lines and the e-mail row put the returned y at 6 + address lines
    // below the start, which is also where the comment's first line stands.
    const int lh = layout.lineHeight;
    // Captures y by reference, so each call moves the cursor down one line.
    const auto row = [&](const QString& label, const QString& value) {
        layout.body.push_back(CGBTextCell::Set(label, labelWidth, lh, x, y, CellKind::Label));
        layout.body.push_back(CGBTextCell::Set(value, labelWidth, lh, x + labelWidth, y, CellKind::Label));
        y += lh;
    };
    row(QStringLiteral("Student Name:  "), student.NameUnmarked());
    row(QStringLiteral("ID Number:  "), student.m_idNumber);
    row(QStringLiteral("Telephone Number:  "), student.m_phone);
    row(QStringLiteral("Year in School:  "), student.m_yearInSchool);
    row(QStringLiteral("Parents' Names:  "), student.m_parentName);

    layout.body.push_back(CGBTextCell::Set(QStringLiteral("Home Address:"), labelWidth, lh, x, y, CellKind::Label));
    CGBTextCell address = CGBTextCell::Set(student.m_address, labelWidth, lh, x + labelWidth, y, CellKind::Lines);
    address.SetLines(block.address, lh);
    layout.body.push_back(address);
    y += int(block.address.size()) * lh;

    row(QStringLiteral("E-Mail Address:  "), student.m_email);

    layout.body.push_back(CGBTextCell::Set(QStringLiteral("Comments:"), labelWidth, lh, x, y, CellKind::Label));
    CGBTextCell comment = CGBTextCell::Set(student.m_privateComments, StudentInfoSheet::kCommentWidth, lh,
        x + labelWidth, y, CellKind::Wrapped);
    comment.SetLines(block.comment, lh);
    layout.body.push_back(comment);
    return y;
}

} // namespace

ReportLayout StudentInfoSheet::Layout(const ReportRequest& request, const TextMeasurer& font, const PageMetrics& page)
{
    const int lh = font.Height();
    ReportLayout layout = request.header.Start(lh);
    const int student = request.student;
    JobProgress* progress = request.progress;
    layout.dateOnEveryPage = false;
    layout.continuationTop.reset();
    const int labelWidth = 17 * font.Width(QStringLiteral("0"));
    int y = 7 * lh;
    const auto& students = request.doc->m_students;

    if (student != ReportRequest::kAllStudents) {
        // The range is checked before the slot is read, and a slot within range may still be
        // empty.
        if (student < 0 || student >= int(students.size()) || !students[std::size_t(student)])
            return layout;
        const CGBStudentRecord& record = *students[std::size_t(student)];
        const Block block = BlockOf(record, font);
        y = PlaceBlock(layout, record, block, kLeftColumn, y, labelWidth) + int(block.comment.size() - 1) * lh;
        layout.contentHeight = y;
        return layout;
    }

    // Empty slots are dropped before pairing: with slots 0, 2 and 3 filled, 0 and 2 share a row
    // and 3 stands alone.
    std::vector<const CGBStudentRecord*> present;
    for (const auto& record : students) {
        if (record)
            present.push_back(record);
    }
    bool pageHasBlocks = false;
    if (progress)
        progress->Begin(int(present.size() + 1) / 2);
    // Takes as many steps as announced to the progress: five students give (5 + 1) / 2 = 3.
    for (std::size_t i = 0; i < present.size(); i += 2) {
        if (progress && !progress->Step())
            return {};
        const bool paired = i + 1 < present.size();
        const Block left = BlockOf(*present[i], font);
        const Block right = paired ? BlockOf(*present[i + 1], font) : Block{};
        // Counted in lines. A left block with 3 address lines and 1 comment line and a right one
        // with 2 and 4 have 3 and 5 extra lines, so the pair advances 6 + 2 + 5 + 2 = 15. A block
        // itself takes 6 + ExtraLines() + 1 lines, so the advance clears the taller of the two.
        const int advance = paired ? 6 + int(right.address.size()) + std::max(left.ExtraLines(), right.ExtraLines()) + 2
                                   : 6 + left.ExtraLines() + 1;
        // A pair that would run off the printed page starts the next one.
        if (pageHasBlocks && y + advance * lh > page.pageHeight) {
            layout.body.push_back(CGBTextCell::PageBreak());
            // y restarts on every page, so its final value is added to the total before the reset.
            layout.contentHeight += y;
            y = lh;
            pageHasBlocks = false;
        }
        const int top = y;
        pageHasBlocks = true;
        // For a lone last student y stays at the top of the last comment line; for a pair it is
        // replaced below.
        y = PlaceBlock(layout, *present[i], left, kLeftColumn, top, labelWidth) + int(left.comment.size() - 1) * lh;
        if (!paired)
            break;
        PlaceBlock(layout, *present[i + 1], right, kRightColumn, top, labelWidth);
        y = top + advance * lh;
        // With 16-pixel lines, 15-line pairs starting at 112 end at 352, 592 and 832, so the third
        // closes the page if the page height let it in. No marker follows the last pair, which
        // would leave an empty page.
        if (y > kPageBreakAfter && i + 2 < present.size()) {
            layout.body.push_back(CGBTextCell::PageBreak());
            layout.contentHeight += y;
            y = lh;
            pageHasBlocks = false;
        }
    }
    layout.contentHeight += y;
    return layout;
}

const ReportKind& StudentInfoSheet::Kind()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const ReportKind kind{
        .name = QStringLiteral("student-info"),
        .description = QStringLiteral("the student information sheet, all students or one (--student)"),
        .command = ID_PRINT_STUDENT_INFORMATION,
        .view = false,
        .options = ReportKind::kStudent,
        .layout = &Layout,
    };
    return kind;
}
