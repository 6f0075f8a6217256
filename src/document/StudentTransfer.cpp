/*
 * Writes students as a text and reads such a text back in two passes. Check walks the whole text
 * with scratch objects and notes where each record and category row starts; StudentsIn then parses
 * again from those positions into the class. Writing, checking and storing go through the
 * categories with ForEachRealCategory, so its order is part of the text format and must stay the
 * same for all three.
 */
#include "document/StudentTransfer.h"

#include "document/CGDoc.h"
#include "model/CGBAttendanceRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/TransferText.h"
#include "platform/AppState.h"
#include "platform/ProgramName.h"
#include "platform/Prompt.h"

#include <functional>

namespace {

const QString kStructuresDiffer = QStringLiteral("Unable to transfer scores.\rThe structures of the two classes differ.");
const QString kNotStudents = QStringLiteral("Unable to transfer students.\rThe clipboard does not hold students of a class.");

// Returns false so that a caller can report and refuse in one statement. Without a prompt the
// refusal is silent.
bool TellTransferFailed(CGDoc& doc, const QString& text)
{
    if (Prompt* prompt = doc.Program().prompt)
        prompt->Ask(ProgramName::kTitle, text, Prompt::Icon::Warning, Prompt::Buttons::Ok);
    return false;
}

// A whole number field; false when the field is missing or not a number.
bool ReadCount(const QString& text, int& position, int& value)
{
    // A negative number is refused like a missing one, so callers can use the value as a count.
    if (position >= text.size())
        return false;
    bool ok = false;
    value = TransferText::ReadField(text, position).toInt(&ok);
    return ok && value >= 0;
}

bool AtRecordEnd(const QString& text, int position)
{
    return position < text.size() && text[position] == TransferText::kRecordEnd;
}

// Starts at category 1, which leaves out the summary at 0. A null subject fails the loop condition
// and is passed over.
void ForEachRealCategory(CGDoc& doc, const std::function<void(CGBCategory&)>& visit)
{
    for (const auto& subject : doc.m_subjects) {
        for (int k = 1; subject && k <= subject->m_categoryCount; ++k) {
            if (CGBCategory* category = subject->Category(k))
                visit(*category);
        }
    }
}

} // namespace

std::vector<int> StudentTransfer::StructureCounts() const
{
    int categories = 0;
    int columns = 0;
    for (const auto& subject : m_doc.m_subjects) {
        // The summary counts here: a subject with 2 categories adds 3, and the columns of its
        // summary are added below as well.
        categories += subject->m_categoryCount + 1;
        for (int k = 0; k <= subject->m_categoryCount; ++k) {
            if (const CGBCategory* category = subject->Category(k))
                columns += category->m_columnCount;
        }
    }
    return {int(m_doc.m_subjects.size()), categories, columns};
}

QString StudentTransfer::StudentsOut(int first, int count, Mode mode) const
{
    using namespace TransferText;
    std::vector<int> rows;
    // A negative first shortens the run instead of shifting it: first -1 with count 3 gives rows 0
    // and 1.
    for (int row = std::max(first, 0); row < first + count && std::size_t(row) < m_doc.m_students.size(); ++row) {
        if (m_doc.m_students[std::size_t(row)])
            rows.push_back(row);
    }
    QString out;
    AppendNumber(out, mode);
    // The number of records found, not the count asked for, because Check reads exactly this many
    // students.
    AppendNumber(out, int(rows.size()));
    if (mode == WithScores) {
        for (int value : StructureCounts())
            AppendNumber(out, value);
    }
    // The scores are the row's: a seat may not say the row (a cleared record has none).
    for (const int row : rows) {
        out += m_doc.m_students[std::size_t(row)]->GetTransferText();
        if (mode == WithScores) {
            ForEachRealCategory(m_doc, [&](CGBCategory& category) { out += category.GetRowText(row); });
        }
    }
    return out;
}

bool StudentTransfer::CheckStudent(const QString& text, int& position, Mode mode, Item& item) const
{
    // The start is noted before parsing moves the position on; StudentsIn parses from it again.
    item.record = position;
    CGBStudentRecord scratch;
    // Parsing into a scratch record moves the position past the student and leaves the class
    // untouched.
    scratch.ParseTransferText(text, position);
    if (!AtRecordEnd(text, position))
        return false;
    TransferText::SkipRecordEnd(text, position);
    for (const auto& mark : scratch.m_attendance) {
        if (mark->m_time == 0)
            return false;
    }
    if (mode != WithScores)
        return true;
    bool whole = true;
    ForEachRealCategory(m_doc, [&](CGBCategory& category) {
        // The visitor cannot leave the loop early, so after a failure it still runs for the
        // remaining categories, but whole stays false and no more cells are parsed.
        item.rows.push_back(position);
        for (int c = 0; whole && c < category.m_columnCount; ++c) {
            CGBCellRecord cell;
            cell.ParseTransferText(text, position);
        }
        whole = whole && AtRecordEnd(text, position);
        TransferText::SkipRecordEnd(text, position);
    });
    return whole;
}

bool StudentTransfer::Check(const QString& text, std::vector<Item>& items, Mode& mode) const
{
    int position = 0;
    int modeValue = 0;
    int count = 0;
    // The reads depend on their order, mode first and count second, each moving the position on. A
    // text with no students is refused too.
    if (!ReadCount(text, position, modeValue) || modeValue > 1 || !ReadCount(text, position, count) || count == 0)
        return TellTransferFailed(m_doc, kNotStudents);
    mode = Mode(modeValue);
    if (mode == WithScores) {
        std::vector<int> counts(3);
        for (int& value : counts) {
            if (!ReadCount(text, position, value))
                return TellTransferFailed(m_doc, kNotStudents);
        }
        // All three totals must match, since the category rows carry nothing here that tells which
        // category they belong to.
        if (counts != StructureCounts())
            return TellTransferFailed(m_doc, kStructuresDiffer);
    }
    for (int i = 0; i < count; ++i) {
        Item item;
        if (!CheckStudent(text, position, mode, item))
            return TellTransferFailed(m_doc, kNotStudents);
        items.push_back(std::move(item));
    }
    // Text left after the last announced student means the count and the content disagree.
    if (position != text.size())
        return TellTransferFailed(m_doc, kNotStudents);
    return true;
}

bool StudentTransfer::StudentsIn(const QString& text, int first, CGBSubject& shown)
{
    std::vector<Item> items;
    Mode mode = InformationOnly;
    // Check has to pass before the first write below; from there on nothing is refused.
    if (first < 0 || first >= m_doc.m_studentCount || !Check(text, items, mode))
        return false;
    for (std::size_t i = 0; i < items.size() && first + int(i) < m_doc.m_studentCount; ++i) {
        const int row = first + int(i);
        CGBStudentRecord* student = m_doc.m_students[std::size_t(row)].get();
        // The item is skipped along with the empty row, so the students after it still land on
        // their own rows.
        if (!student)
            continue;
        int position = items[i].record;
        student->ParseTransferText(text, position);
        // The lengths and the seat come from this class, not from the text.
        student->m_nameLength = std::int16_t(std::min<qsizetype>(student->GetName().size(), 0x7FFF));
        student->UpdateIdValue();
        student->SetSeat(std::int16_t(row + 1));
        std::size_t k = 0;
        ForEachRealCategory(m_doc, [&](CGBCategory& category) {
            // An information-only text has no row positions, so this returns at once and the
            // scores in the class stay as they are.
            if (k >= items[i].rows.size())
                return;
            int at = items[i].rows[k++];
            category.SetRowFromText(row, text, at);
            for (int c = 0; c < category.m_columnCount; ++c) {
                // The length is held in 16 bits, so it is capped at 0x7FFF (32767).
                if (CGBCellRecord* cell = category.Cell(row, c))
                    cell->m_length = std::int16_t(std::min<qsizetype>(cell->m_text.size(), 0x7FFF));
            }
        });
    }
    m_doc.SetModified(true, true);
    m_doc.CalculateGrades(&shown, true);
    return true;
}
