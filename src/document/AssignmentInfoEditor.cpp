/*
 * Moves one assignment column's texts between the class and the dialog's AssignmentInfo. Read
 * gathers them from the column's assignment record and its two header cells and adds the formatted
 * statistics. Write compares the edited values with those shown, may switch the category to
 * points, and puts back the stored texts but not the statistics.
 */
#include "document/AssignmentInfoEditor.h"

#include "document/CGDoc.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/FormatHelpers.h"
#include "platform/AppState.h"
#include "platform/ProgramName.h"
#include "platform/Prompt.h"

#include <tuple>

namespace {

// Header row 0 holds the ID and row 1 the maximum points. A column without the cell reads as an
// empty text, and SetHeaderText skips it in the same way.
QString HeaderText(const CGBCategory& category, int headerRow, int column)
{
    const CGBCellRecord* cell = category.HeaderCell(headerRow, column);
    return cell ? cell->m_text : QString();
}

void SetHeaderText(CGBCategory& category, int headerRow, int column, const QString& text)
{
    if (CGBCellRecord* cell = category.HeaderCell(headerRow, column))
        cell->SetText(text);
}

// True when the teacher agrees to show the category's scores as points.
bool AgreeToShowPoints(Prompt* prompt)
{
    return prompt
        && prompt->Ask(ProgramName::kTitle, AssignmentInfoEditor::kShowPointsQuestion,
               Prompt::Icon::Warning, Prompt::Buttons::YesNo)
        == Prompt::Answer::Yes;
}

// The texts of the dialog that the column stores.
auto StoredTexts(const AssignmentInfo& info)
{
    // The tuple holds references into info, which must outlive it. The four statistics are left
    // out, as they are calculated and not edited.
    return std::tie(info.date, info.description, info.privateInfo, info.weight, info.id, info.maxPoints, info.reportText);
}

} // namespace

const QString AssignmentInfoEditor::kShowPointsQuestion = QStringLiteral(
    "To change the maximum value of an assignment, scores must be displayed as Points.\r\rDo you wish Marklow to "
    "change the display to points now?");

AssignmentInfo AssignmentInfoEditor::Read(const CGBCategory& category, int column)
{
    AssignmentInfo info;
    if (const CGBAssignRecord* record = category.AssignRecord(column)) {
        info.date = record->m_date;
        info.description = record->m_description;
        info.privateInfo = record->m_privateInfo;
        info.weight = record->m_weightText;
        info.reportText = record->m_reportText;
    }
    info.id = HeaderText(category, 0, column);
    info.maxPoints = HeaderText(category, 1, column);
    // The statistics functions count columns from 1, the records and header cells from 0: column 0
    // here is assignment 1 there.
    info.average = FormatOneDecimal(category.GetAssignmentAverage(column + 1));
    info.high = FormatOneDecimal(category.GetAssignmentMax(column + 1));
    info.low = FormatOneDecimal(category.GetAssignmentMin(column + 1));
    info.stdDeviation = FormatOneDecimal(category.GetAssignmentStdDev(column + 1));
    return info;
}

void AssignmentInfoEditor::Write(CGDoc& doc, CGBCategory& category, int column, const AssignmentInfo& shown,
    const AssignmentInfo& edited)
{
    AssignmentInfo stored = edited;
    // With 50 shown and 100 typed in a category showing percentages, Yes switches it to points and
    // keeps 100. No puts 50 back, while the other edited texts still go on to be stored.
    if (stored.maxPoints != shown.maxPoints && category.m_displayMode != DISPLAY_POINTS) {
        if (AgreeToShowPoints(doc.Program().prompt))
            category.m_displayMode = DISPLAY_POINTS;
        else
            stored.maxPoints = shown.maxPoints;
    }
    // Compared after the question, so a refused maximum with no other edit ends here and leaves
    // the class unmodified.
    if (StoredTexts(stored) == StoredTexts(shown))
        return;
    CGBAssignRecord* record = category.AssignRecord(column);
    if (record) {
        record->SetDate(stored.date);
        record->SetDescription(stored.description);
        record->SetPrivateInfo(stored.privateInfo);
        record->SetWeightText(stored.weight);
    }
    SetHeaderText(category, 0, column, stored.id);
    SetHeaderText(category, 1, column, stored.maxPoints);
    if (record)
        record->m_reportText = stored.reportText;
    doc.SetModified(true, true);
    category.RecalcCellWidth(true);
}
