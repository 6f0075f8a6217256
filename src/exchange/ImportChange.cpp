/*
 * Carries out a planned import on the class. Apply writes the class texts, adds student rows,
 * edits rows and then lets ApplyScores fill one category, before it sets the modified state and
 * the rebuild flag. A text without a value leaves its field alone, and a row, subject or category
 * that cannot be found is passed over silently.
 */
#include "exchange/ImportChange.h"

#include "document/CGDoc.h"
#include "document/RosterRows.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"

namespace {

void Set(const std::optional<QString>& value, QString& field)
{
    if (value)
        field = *value;
}

void ApplyStudent(CGBStudentRecord& student, const ImportChange::StudentEdit& edit)
{
    if (edit.id)
        student.SetIdNumber(*edit.id);
    if (edit.name) {
        student.SetName(*edit.name);
        student.EndEdit();
    }
    if (edit.phone)
        student.SetPhone(*edit.phone);
    if (edit.yearInSchool)
        student.SetYearInSchool(*edit.yearInSchool);
    Set(edit.parentName, student.m_parentName);
    Set(edit.address, student.m_address);
    Set(edit.email, student.m_email);
    Set(edit.email2, student.m_email2);
}

void ApplyInfo(CGBCategory& category, int column, const AssignmentInfo& info)
{
    // The column may have no record; its ID and maximum points are still written as header texts
    // below.
    if (CGBAssignRecord* record = category.AssignRecord(column)) {
        record->SetDate(info.date);
        record->SetDescription(info.description);
        record->SetPrivateInfo(info.privateInfo);
        record->SetWeightText(info.weight);
    }
    category.SetHeaderTexts(0, column, {info.id});
    category.SetHeaderTexts(1, column, {info.maxPoints});
}

} // namespace

void ImportChange::Apply(CGDoc& doc) const
{
    Set(className, doc.m_info.className);
    Set(sectionId, doc.m_info.sectionId);
    Set(period, doc.m_info.period);
    Set(termName, doc.m_info.termName);
    // Rows are added before the edits run, so that an edit can name a new row and pass the range
    // test below.
    RosterRows::Append(doc, appendStudents);
    for (const StudentEdit& edit : students) {
        if (edit.row >= 0 && std::size_t(edit.row) < doc.m_students.size() && doc.m_students[std::size_t(edit.row)])
            ApplyStudent(*doc.m_students[std::size_t(edit.row)], edit);
    }
    if (scores)
        ApplyScores(doc, *scores);
    doc.SetModified(true, appendStudents > 0 || scores);
    doc.m_rebuildPanes = 1;
}

void ImportChange::ApplyScores(CGDoc& doc, const ScoreColumns& scores)
{
    if (scores.subject < 0 || std::size_t(scores.subject) >= doc.m_subjects.size() || !doc.m_subjects[std::size_t(scores.subject)])
        return;
    CGBCategory* category = doc.m_subjects[std::size_t(scores.subject)]->Category(scores.category);
    if (!category)
        return;
    // Growth goes at the end: with 5 columns present and 7 wanted, 2 are inserted at index 5.
    if (scores.columns > category->m_columnCount)
        category->InsertAssignments(category->m_columnCount, scores.columns - category->m_columnCount);
    category->SetHeaderTexts(0, scores.firstColumn, scores.ids);
    category->SetHeaderTexts(1, scores.firstColumn, scores.maxima);
    // Runs after the header lists, so for the first column the ID and maximum points given here
    // replace those from the lists.
    if (scores.info)
        ApplyInfo(*category, scores.firstColumn, *scores.info);
    if (scores.showPoints)
        category->m_displayMode = DISPLAY_POINTS;
    for (const auto& [row, values] : scores.rowScores)
        category->SetRowScores(row, scores.firstColumn, values);
}
