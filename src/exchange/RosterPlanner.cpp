/*
 * Decides which row each imported student record goes to and collects the results in an
 * ImportChange, leaving the class itself as it is. ReplaceById comes first and takes out the
 * records whose ID number is already known; Place then distributes those it returns. Both add to
 * change.students, so one change can hold replacements and new students together. The remaining
 * functions check and compose the values a record is filled with.
 */
#include "exchange/RosterPlanner.h"

#include "document/RosterRows.h"
#include "exchange/ExportClass.h"
#include "exchange/ImportPrompt.h"
#include "model/CGBStudentRecord.h"

#include <QHash>

#include <algorithm>
#include <deque>

namespace {

// Turns an empty value into an unset one, so that a blank field in the file does not erase what
// the student has.
void KeepNonEmpty(std::optional<QString>& value)
{
    if (value && value->isEmpty())
        value.reset();
}

// The record as a replacement: an empty value keeps what the student has.
RosterPlanner::Record Replacement(RosterPlanner::Record record, int row)
{
    record.row = row;
    // The list holds pointers so that the reset reaches the record's own fields. A field added to
    // the record has to be listed here too, or its empty values would count as replacements.
    for (std::optional<QString>* value : {&record.id, &record.name, &record.phone, &record.yearInSchool,
             &record.parentName, &record.address, &record.email, &record.email2})
        KeepNonEmpty(*value);
    return record;
}

QString ReplaceQuestion(const QString& name)
{
    return QStringLiteral("Your records already contain information about the following student: \r\r") + name
        + QStringLiteral("\r\rDo you want to replace the information in your records with new data?");
}

} // namespace

std::vector<RosterPlanner::Record> RosterPlanner::ReplaceById(const ExportClass& cls, std::vector<Record> records,
    ImportChange& change)
{
    // Several records may share an ID number; their indexes are kept in file order.
    QHash<QString, std::deque<std::size_t>> byId;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].id && !records[i].id->isEmpty())
            byId[*records[i].id].push_back(i);
    }
    std::vector<bool> used(records.size(), false);
    for (int row = 0; row < cls.studentRows && !byId.isEmpty(); ++row) {
        const CGBStudentRecord* student = cls.Student(row);
        if (!student || student->m_idNumber.isEmpty())
            continue;
        const auto found = byId.find(student->m_idNumber);
        if (found == byId.end())
            continue;
        for (const std::size_t i : found.value()) {
            // Set before the question, so that a record refused with No is not returned and later
            // placed as a second student with the same ID number.
            used[i] = true;
            if (ImportPrompt(cls.prompt).Confirm(ReplaceQuestion(student->NameUnmarked())))
                change.students.push_back(Replacement(records[i], row));
        }
        // Erased only after the loop, which reads the list stored in the entry. A later row with
        // the same ID number finds nothing and asks no question.
        byId.erase(found);
    }
    std::vector<Record> left;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!used[i])
            left.push_back(std::move(records[i]));
    }
    return left;
}

bool RosterPlanner::Place(const ExportClass& cls, const std::vector<Record>& records, bool append, ImportChange& change)
{
    const std::vector<int> empty = EmptyRows(cls);
    // Negative when there are more empty rows than records; the count to append is then raised to
    // zero below.
    const int missing = int(records.size()) - int(empty.size());
    if (missing > 0 && !append)
        return false;
    // The limit is tested only when rows must be added, so a full class can still have its empty
    // rows filled.
    if (missing > 0 && cls.studentRows + missing > RosterRows::kMaxStudents) {
        ImportPrompt(cls.prompt).Warn(ImportPrompt::TooManyStudents(RosterRows::kMaxStudents));
        return false;
    }
    change.appendStudents = std::max(missing, 0);
    for (std::size_t i = 0; i < records.size(); ++i) {
        Record placed = records[i];
        // With empty rows 2 and 5 in a class of 20 rows, four records go to rows 2, 5, 20 and 21.
        placed.row = i < empty.size() ? empty[i] : cls.studentRows + int(i - empty.size());
        change.students.push_back(std::move(placed));
    }
    return true;
}

std::vector<int> RosterPlanner::EmptyRows(const ExportClass& cls)
{
    std::vector<int> rows;
    for (int row = 0; row < cls.studentRows; ++row) {
        // A row without a student record is not offered, although it is not in use either.
        if (cls.Student(row) && !cls.InUse(row))
            rows.push_back(row);
    }
    return rows;
}

bool RosterPlanner::NameFits(const ImportPrompt& prompt, const QString& name, std::size_t line)
{
    // This category covers carriage return and line feed, and also the tab.
    const bool control = std::any_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
    if (control)
        prompt.Warn(QStringLiteral("The name on line %1 of the file holds a line break or a control character. "
                                          "Nothing was imported.")
                               .arg(line));
    return !control;
}

QString RosterPlanner::ComposeName(const QString& last, const QString& first)
{
    if (last.isEmpty() || first.isEmpty())
        return last.isEmpty() ? first : last;
    return last + QStringLiteral(", ") + first;
}

QString RosterPlanner::ComposeAddress(const QStringList& lines)
{
    // One line with text is enough to keep them all, empty ones included: "a", "" and "b" keep the
    // blank line in the middle.
    for (const QString& line : lines) {
        if (!line.isEmpty())
            return lines.join(QStringLiteral("\r\n"));
    }
    return {};
}
