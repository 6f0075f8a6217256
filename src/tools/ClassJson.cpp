/*
 * Turns a whole class into one JSON object without changing the class. ToJson walks the subjects
 * and the students; a subject goes down through its categories to their columns and cells, a
 * student to the attendance marks and comment flags. The helpers share no state, and each returns
 * a finished value that its caller puts in place. Where a position carries meaning, as with cells
 * and categories, a missing entry is written as null; grade scale entries and attendance marks
 * that are missing are left out instead.
 */
#include "tools/ClassJson.h"

#include "document/CGDoc.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBAttendanceRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"

#include <QJsonArray>

namespace {

QJsonArray Texts(const QStringList& list)
{
    return QJsonArray::fromStringList(list);
}

// A score cell: its text, and its other fields only where they are set.
QJsonValue Cell(const CGBCellRecord* cell)
{
    // Null keeps a cell that does not exist apart from one that exists with an empty text.
    if (!cell)
        return QJsonValue::Null;
    QJsonObject o{{QStringLiteral("text"), cell->m_text.ToString()}};
    if (!cell->m_percentText.isEmpty())
        o[QStringLiteral("percent")] = cell->m_percentText.ToString();
    // Written only when it differs, so a missing key means the same as the text: text 95 with
    // uncurved 90 gives both keys, 90 with 90 gives the text alone.
    if (cell->m_uncurvedText != cell->m_text)
        o[QStringLiteral("uncurved")] = cell->m_uncurvedText.ToString();
    const std::pair<const char*, std::uint8_t> marks[] = {{"dropped", cell->m_dropped}, {"late", cell->m_late},
        {"checkMark", cell->m_checkMark}, {"incomplete", cell->m_incomplete}};
    for (const auto& [name, value] : marks) {
        // A mark of zero is left out. Others are written as numbers and not as true, so that a
        // value such as 2 is not lost.
        if (value)
            o[QLatin1String(name)] = int(value);
    }
    if (const QString spare = cell->SpareText(); !spare.isEmpty())
        o[QStringLiteral("spare")] = spare;
    return o;
}

QJsonArray Cells(const OwnedList<CGBCellRecord>& cells)
{
    QJsonArray out;
    // Missing cells go in as null, so an index in the array is the same index in the list.
    for (const auto& cell : cells)
        out.append(Cell(cell));
    return out;
}

QJsonObject Column(const CGBCategory& category, int column)
{
    QJsonObject o;
    // Header row 0 holds the column's id and row 1 its maximum. A header cell that does not exist
    // leaves its key out, which differs from an empty text.
    if (const CGBCellRecord* id = category.HeaderCell(0, column))
        o[QStringLiteral("id")] = id->m_text.ToString();
    if (const CGBCellRecord* max = category.HeaderCell(1, column))
        o[QStringLiteral("maximum")] = max->m_text.ToString();
    // The five keys of the assignment record appear together or not at all.
    if (const CGBAssignRecord* record = category.AssignRecord(column)) {
        o[QStringLiteral("description")] = record->m_description;
        o[QStringLiteral("date")] = record->m_date;
        o[QStringLiteral("weight")] = record->m_weightText;
        o[QStringLiteral("privateInfo")] = record->m_privateInfo;
        o[QStringLiteral("reportText")] = record->m_reportText;
    }
    return o;
}

QJsonObject Category(const CGBCategory& category)
{
    QJsonArray columns;
    // A summary category gets an empty columns array, but its column count and its rows are still
    // written in full.
    if (!category.IsSummary()) {
        for (int c = 0; c < category.m_columnCount; ++c)
            columns.append(Column(category, c));
    }
    QJsonArray rows;
    for (int r = 0; r < category.m_rowCount; ++r) {
        QJsonArray row;
        // Each row gets one entry per column, with null for a missing cell, so 2 rows of 3 columns
        // always give two arrays of three.
        for (int c = 0; c < category.m_columnCount; ++c)
            row.append(Cell(category.Cell(r, c)));
        rows.append(row);
    }
    return QJsonObject{
        {QStringLiteral("name"), category.m_name},
        {QStringLiteral("number"), category.m_number},
        {QStringLiteral("columnCount"), category.m_columnCount},
        {QStringLiteral("rowCount"), category.m_rowCount},
        {QStringLiteral("weight"), category.m_weight},
        {QStringLiteral("dropLowest"), category.m_dropLowest},
        {QStringLiteral("dropCount"), category.m_dropCount},
        {QStringLiteral("excluded"), category.m_excluded},
        {QStringLiteral("displayMode"), category.m_displayMode},
        {QStringLiteral("columns"), columns},
        {QStringLiteral("rows"), rows},
        {QStringLiteral("termCells"), Cells(category.m_termCells)},
    };
}

QJsonObject Subject(const CGBSubject& subject)
{
    QJsonArray categories;
    // A missing category is written as null so that the ones after it keep their index.
    for (const auto& category : subject.m_categories)
        categories.append(category ? QJsonValue(Category(*category)) : QJsonValue::Null);
    QJsonArray scale;
    for (const auto& entry : subject.m_gradeScale) {
        // Missing entries are skipped here, so positions can shift: A, nothing, B is written as A,
        // B, with B at index 1 instead of 2.
        if (entry)
            scale.append(QJsonObject{{QStringLiteral("letter"), entry->m_letter},
                {QStringLiteral("minimum"), double(entry->m_minPercent)}, {QStringLiteral("color"), double(entry->m_color)}});
    }
    QJsonArray weights;
    // QJsonValue has no constructor for unsigned integers, so the value is passed as a double. A
    // double holds every 32-bit value exactly, even 4294967295, which would not fit an int.
    for (std::uint32_t w : subject.m_weights)
        weights.append(double(w));
    QJsonArray termWeights;
    for (std::uint32_t w : subject.m_termWeights)
        termWeights.append(double(w));
    // The two switches are stored as numbers and written as true or false, so any nonzero value
    // becomes true.
    return QJsonObject{
        {QStringLiteral("name"), subject.m_name},
        {QStringLiteral("weighted"), subject.m_weighted != 0},
        {QStringLiteral("selectedForReports"), subject.m_selectedForReports != 0},
        {QStringLiteral("weights"), weights},
        {QStringLiteral("termWeights"), termWeights},
        {QStringLiteral("gradeScale"), scale},
        {QStringLiteral("categories"), categories},
    };
}

QJsonObject Student(const CGBStudentRecord& student)
{
    QJsonArray attendance;
    for (const auto& mark : student.m_attendance) {
        // Missing marks are skipped; each mark carries its own date, so its position in the array
        // is not needed to read it.
        if (mark)
            attendance.append(QJsonObject{{QStringLiteral("date"), mark->m_longDate}, {QStringLiteral("code"), mark->m_code}});
    }
    QJsonArray flags;
    for (std::int16_t f : student.m_commentFlags)
        flags.append(f);
    // The name is taken through NameUnmarked, as in the attendance summary, and not from the
    // stored field directly.
    return QJsonObject{
        {QStringLiteral("name"), student.NameUnmarked()},
        {QStringLiteral("id"), student.m_idNumber},
        {QStringLiteral("phone"), student.m_phone},
        {QStringLiteral("yearInSchool"), student.m_yearInSchool},
        {QStringLiteral("email"), student.m_email},
        {QStringLiteral("email2"), student.m_email2},
        {QStringLiteral("parentName"), student.m_parentName},
        {QStringLiteral("address"), student.m_address},
        {QStringLiteral("privateComments"), student.m_privateComments},
        {QStringLiteral("reportComments"), student.m_reportComments},
        {QStringLiteral("infractions"), student.m_infractions},
        {QStringLiteral("seat"), student.m_seat},
        {QStringLiteral("average"), double(student.m_average)},
        {QStringLiteral("archived"), student.m_archived != 0},
        {QStringLiteral("secondLanguage"), student.m_secondLanguage != 0},
        {QStringLiteral("commentFlags"), flags},
        {QStringLiteral("attendance"), attendance},
    };
}

} // namespace

QJsonObject ClassJson::ToJson(const CGDoc& doc)
{
    QJsonArray subjects;
    // Entries are dereferenced without a test, here and for the students below, so both lists must
    // hold no null.
    for (const auto& subject : doc.m_subjects)
        subjects.append(Subject(*subject));
    QJsonArray students;
    for (const auto& student : doc.m_students)
        students.append(Student(*student));
    // QJsonObject keeps its keys sorted, so the order of these lines does not set the order in the
    // output. A reader of the JSON depends on the key names, which must stay as they are when a
    // member is renamed.
    return QJsonObject{
        {QStringLiteral("className"), doc.m_info.className},
        {QStringLiteral("termName"), doc.m_info.termName},
        {QStringLiteral("contactPhone"), doc.m_info.contactPhone},
        {QStringLiteral("sectionId"), doc.m_info.sectionId},
        {QStringLiteral("period"), doc.m_info.period},
        {QStringLiteral("standardsBased"), doc.m_standardsBased},
        {QStringLiteral("decimalPlaces"), doc.m_decimalPlaces},
        {QStringLiteral("previousTermCount"), doc.m_previousTermCount},
        {QStringLiteral("hasPreviousTerms"), doc.m_hasPreviousTerms != 0},
        {QStringLiteral("backupSlot"), doc.m_file.backupSlot},
        {QStringLiteral("autoBackup"), doc.m_file.autoBackup != 0},
        {QStringLiteral("attendanceCodes"), Texts(doc.m_attendance.codes)},
        {QStringLiteral("attendanceMonths"), Texts(doc.m_attendance.monthNames)},
        {QStringLiteral("standardComments"), Texts(doc.m_reports.standardComments)},
        {QStringLiteral("subjects"), subjects},
        {QStringLiteral("students"), students},
    };
}
