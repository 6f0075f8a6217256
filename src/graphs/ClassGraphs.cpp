/*
 * Turns a class into the labels and values of one graph. Build picks the method for the kind of
 * graph. The class and assignment graphs collect one text per student who has a usable grade and
 * hand the list to Grouped, which counts equal texts. The progress graph bypasses Grouped and
 * copies its points directly. A choice that cannot be drawn comes back as a graph without labels
 * that carries a reason to show instead.
 */
#include "graphs/ClassGraphs.h"

#include "document/CGDoc.h"
#include "graphs/ScoreTexts.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/FormatHelpers.h"

#include <algorithm>

namespace {

QString AssignmentName(const CGBCategory& category, int column)
{
    const CGBAssignRecord* record = category.AssignRecord(column);
    if (record && !record->m_description.isEmpty())
        return record->m_description;
    // Without a description, the text in header row 0 of the column serves as the name.
    const CGBCellRecord* id = category.HeaderCell(0, column);
    return id ? id->m_text : QString();
}

GraphData Empty(QString title, QString reason)
{
    GraphData data;
    data.title = std::move(title);
    data.emptyReason = std::move(reason);
    return data;
}

} // namespace

const std::vector<ClassGraphs::KindInfo>& ClassGraphs::Kinds()
{
    // The list is built once and lives as long as the program, so the pointers that Find returns
    // into it stay valid.
    static const std::vector<KindInfo> kinds = {
        {Kind::ClassBar, "class-bar", false},
        {Kind::ClassPie, "class-pie", true},
        {Kind::AssignmentBar, "assignment-bar", false},
        {Kind::AssignmentPie, "assignment-pie", true},
        {Kind::StudentProgress, "student-progress", false},
    };
    return kinds;
}

const ClassGraphs::KindInfo* ClassGraphs::Find(const QString& name)
{
    for (const KindInfo& info : Kinds()) {
        if (name == QLatin1String(info.name))
            return &info;
    }
    return nullptr;
}

GraphData ClassGraphs::Build(const CGDoc& doc, const CGBSubject* subject, Kind kind, const Choice& choice)
{
    // A bar and a pie of the same subject share their data; just the drawing differs. The empty
    // graph after the switch is reached only for a value outside the enum.
    switch (kind) {
    case Kind::ClassBar:
    case Kind::ClassPie:
        return ClassData(doc, subject);
    case Kind::AssignmentBar:
    case Kind::AssignmentPie:
        return AssignmentData(doc, subject, choice.category, choice.column);
    case Kind::StudentProgress:
        return StudentData(doc, subject, choice.category, choice.student);
    }
    return {};
}

QString ClassGraphs::SummaryLetter(const CGDoc& doc, const CGBSubject* subject, int row)
{
    const CGBCategory* summary = subject ? subject->Category(0) : nullptr;
    if (!summary)
        return {};
    // The overall group of the summary: the rubric's mean alone, else percent and letter.
    const int column = doc.m_standardsBased ? 0 : subject->m_weighted ? 1 : 2;
    // An index of 0 means that there is no cell to read. Note the order of the arguments:
    // GetCellIndex takes the column first, Cell takes the row first.
    if (summary->GetCellIndex({column, row}, false) == 0)
        return {};
    const CGBCellRecord* cell = summary->Cell(row, column);
    return cell ? cell->m_text : QString();
}

// "B+" and "B-" both become "B", so they count as one group. A numeric text loses its fraction
// without rounding: "3.7" becomes "3". A text of signs alone becomes empty, which the callers must
// leave out.
QString ClassGraphs::GroupText(const QString& letter)
{
    QString rest = letter;
    rest.remove(QLatin1Char('+')).remove(QLatin1Char('-'));
    if (IsNumericText(rest))
        return QString::number(int(TextToDouble(rest)));
    return rest;
}

GraphData ClassGraphs::Grouped(QStringList texts, QString title)
{
    // Sorting brings equal texts together, which the loop below needs, as it compares each text
    // just with the last label. Both comparisons must ignore case alike. The stable sort lets the
    // first spelling met name the group: "b", "A", "a" gives "A" with 2 and "b" with 1.
    std::stable_sort(texts.begin(), texts.end(),
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    GraphData data;
    data.title = std::move(title);
    for (const QString& text : texts) {
        if (data.labels.isEmpty() || data.labels.back().compare(text, Qt::CaseInsensitive) != 0) {
            data.labels.append(text);
            data.values.push_back(0);
        }
        data.values.back() += 1;
    }
    if (texts.isEmpty())
        data.emptyReason = QStringLiteral("No scores to show.");
    return data;
}

GraphData ClassGraphs::ClassData(const CGDoc& doc, const CGBSubject* subject)
{
    if (!subject)
        return Empty({}, QStringLiteral("The class has no subject."));
    QStringList texts;
    for (int row = 0; row < int(doc.m_students.size()); ++row) {
        const QString letter = SummaryLetter(doc, subject, row);
        if (letter.isEmpty())
            continue;
        // A letter of "+" or "-" alone has nothing left to count by.
        if (const QString group = GroupText(letter); !group.isEmpty())
            texts.append(group);
    }
    return Grouped(texts, doc.m_info.className + QStringLiteral(" - ") + subject->m_name);
}

GraphData ClassGraphs::AssignmentData(const CGDoc& doc, const CGBSubject* subject, int categoryNumber, int column)
{
    // Category 0 is the summary, which holds no assignments, so numbers start at 1. The column is
    // checked before any header cell is read.
    const CGBCategory* category = subject && categoryNumber >= 1 ? subject->Category(categoryNumber) : nullptr;
    if (!category || category->IsSummary() || column < 0 || column >= category->m_columnCount)
        return Empty({}, QStringLiteral("Please select an assignment"));
    const QString title = doc.m_info.className + QStringLiteral(" \n") + category->GetName() + QStringLiteral(" - ")
        + AssignmentName(*category, column);
    // Header row 1 holds the maximum points; a missing cell counts as 0 and is caught below where
    // letters are needed.
    const CGBCellRecord* maximumCell = category->HeaderCell(1, column);
    const float maximum = maximumCell ? ParseFloatText(maximumCell->m_text) : 0.0f;
    if (maximum < 0 || maximum >= ScoreTexts::kMaximumLimit)
        return Empty(title, QStringLiteral("The assignment's maximum points are out of range."));
    const bool letters = !doc.m_standardsBased;
    // A percent of the maximum needs a maximum to divide by.
    if (letters && maximum == 0)
        return Empty(title, QStringLiteral("The assignment has no maximum points, so its scores have no letter grades."));

    QStringList texts;
    for (int row = 0; row < int(doc.m_students.size()); ++row) {
        if (category->GetCellIndex({column, row}, false) == 0)
            continue;
        const CGBCellRecord* cell = category->Cell(row, column);
        if (!cell || cell->m_text.isEmpty() || ScoreTexts::IsExcusedMark(cell->m_text))
            continue;
        // In a standards-based class the text counts as typed and skips GroupText, so "3" and
        // "3.7" stay separate groups here, unlike in the class graph.
        if (!letters) {
            texts.append(cell->m_text);
            continue;
        }
        QString letter;
        std::uint32_t colour = 0;
        // The category's scale works on percents: a value of 45 with a maximum of 50 is looked up
        // as 90.
        category->PercentToLetter(cell->GetValue(maximumCell, false) * 100 / maximum, letter, colour);
        // A percent below every letter of the scale has no letter to count under.
        if (const QString group = GroupText(letter); !group.isEmpty())
            texts.append(group);
    }
    return Grouped(texts, title);
}

GraphData ClassGraphs::StudentData(const CGDoc& doc, const CGBSubject* subject, int categoryNumber, int student)
{
    const CGBCategory* category = subject && categoryNumber >= 1 ? subject->Category(categoryNumber) : nullptr;
    if (!category || category->IsSummary())
        return Empty({}, QStringLiteral("Please open an assignment category and select a student"));
    // A slot in the student list can be null, so a row number within range is not enough.
    if (student < 0 || student >= int(doc.m_students.size()) || !doc.m_students[std::size_t(student)])
        return Empty({}, QStringLiteral("Please open an assignment category and select a student"));
    GraphData data;
    data.title = doc.m_students[std::size_t(student)]->NameUnmarked() + QStringLiteral(" \n") + category->GetName();
    data.sets = 2;
    const StudentGraphData points = category->GetStudentGraphData(student);
    const int count = int(points.assignmentIds.size());
    // Starts at the latest kProgressPoints assignments: with 20 of them, k runs from 5 to 19; with
    // 15 or fewer, it starts at 0.
    for (int k = std::max(0, count - kProgressPoints); k < count; ++k) {
        // The score goes in before the average, because GraphData::Value finds set 0 and set 1 of
        // a label side by side. With sets at 2, label 3 has its values at 6 and 7.
        data.values.push_back(points.scores[std::size_t(k)]);
        data.values.push_back(points.classAverages[std::size_t(k)]);
        data.labels.append(points.assignmentIds[k]);
    }
    if (data.labels.isEmpty())
        data.emptyReason = QStringLiteral("No scores to show.");
    return data;
}
