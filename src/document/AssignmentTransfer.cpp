/*
 * Turns assignment columns into tab-separated text and back. ColumnsOut writes a leading number
 * and five fields per column; ColumnsIn checks the shape of the whole text against that number
 * before it overwrites a first column. Both pass over columns that lack their assignment record or
 * one of their two header cells.
 */
#include "document/AssignmentTransfer.h"

#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/TransferText.h"
#include "platform/ProgramName.h"
#include "platform/Prompt.h"

#include <QStringList>

namespace {

constexpr int kFieldsPerColumn = 5;

bool HasRecords(const CGBCategory& category, int column)
{
    return category.AssignRecord(column) && category.HeaderCell(0, column) && category.HeaderCell(1, column);
}

bool Refuse(Prompt* prompt)
{
    if (prompt) {
        prompt->Ask(ProgramName::kTitle,
            QStringLiteral("Unable to transfer assignments.\rThe clipboard does not hold assignments of a class."),
            Prompt::Icon::Warning, Prompt::Buttons::Ok);
    }
    return false;
}

} // namespace

QString AssignmentTransfer::ColumnsOut(const CGBCategory& category, int first, int count)
{
    using namespace TransferText;
    QString groups;
    int written = 0;
    // A negative first starts at column 0 but the end stays first + count: first -1 with count 3
    // gives columns 0 and 1.
    for (int column = std::max(first, 0); column < first + count && column < category.m_columnCount; ++column) {
        if (!HasRecords(category, column))
            continue;
        const CGBAssignRecord& record = *category.AssignRecord(column);
        for (const QString& field : {record.m_date, record.m_description, category.HeaderCell(0, column)->m_text.ToString(),
                 category.HeaderCell(1, column)->m_text.ToString(), record.m_privateInfo})
            AppendField(groups, field);
        ++written;
    }
    QString out;
    // Comes last because skipped columns do not count: the number follows from the columns
    // written, not from count.
    AppendNumber(out, written + 1);
    return out + groups;
}

bool AssignmentTransfer::ColumnsIn(const QString& text, CGBCategory& category, int column, Prompt* prompt)
{
    // A text without its closing tab may have been cut short, and one with a record end holds more
    // than a row of fields.
    if (!text.endsWith(TransferText::kFieldEnd) || text.contains(TransferText::kRecordEnd))
        return Refuse(prompt);
    QStringList fields = text.split(TransferText::kFieldEnd);
    fields.removeLast(); // after the last tab
    bool ok = false;
    const int groups = fields.front().toInt(&ok) - 1;
    // Three columns are announced as 4 and must give 1 + 3 * 5 = 16 fields. A number of 1
    // announces no columns and is refused as well.
    if (!ok || groups < 1 || fields.size() != 1 + qsizetype(groups) * kFieldsPerColumn || column < 0
        || column >= category.m_columnCount)
        return Refuse(prompt);
    // Columns beyond the category's last are dropped: three groups put at column 8 of ten fill
    // columns 8 and 9.
    for (int g = 0; g < groups && column + g < category.m_columnCount; ++g) {
        const int c = column + g;
        // The group of a skipped column is used up with it, so later groups still land in their
        // own columns.
        if (!HasRecords(category, c))
            continue;
        const auto field = [&](int i) { return fields[1 + g * kFieldsPerColumn + i]; };
        CGBAssignRecord& record = *category.AssignRecord(c);
        record.SetDate(field(0));
        record.SetDescription(field(1));
        category.HeaderCell(0, c)->SetText(field(2));
        category.HeaderCell(1, c)->SetText(field(3));
        record.SetPrivateInfo(field(4));
    }
    return true;
}
