#include "document/AssignmentInfoEditor.h"

#include "document/CGDoc.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/FormatHelpers.h"
#include "platform/AppState.h"
#include "platform/ProgramName.h"
#include "platform/Prompt.h"

namespace {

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
    info.average = FormatOneDecimal(category.GetAssignmentAverage(column + 1));
    info.high = FormatOneDecimal(category.GetAssignmentMax(column + 1));
    info.low = FormatOneDecimal(category.GetAssignmentMin(column + 1));
    info.stdDeviation = FormatOneDecimal(category.GetAssignmentStdDev(column + 1));
    return info;
}

void AssignmentInfoEditor::Write(CGDoc& doc, CGBCategory& category, int column, const AssignmentInfo& shown,
    const AssignmentInfo& edited)
{
    CGBAssignRecord* record = category.AssignRecord(column);
    if (record) {
        record->SetDate(edited.date);
        record->SetDescription(edited.description);
        record->SetPrivateInfo(edited.privateInfo);
        record->SetWeightText(edited.weight);
    }
    SetHeaderText(category, 0, column, edited.id);
    QString maximum = edited.maxPoints;
    if (maximum != shown.maxPoints && category.m_displayMode != DISPLAY_POINTS) {
        if (AgreeToShowPoints(doc.Program().prompt))
            category.m_displayMode = DISPLAY_POINTS;
        else
            maximum = shown.maxPoints;
    }
    SetHeaderText(category, 1, column, maximum);
    if (record)
        record->m_reportText = edited.reportText;
    doc.SetModified(true, true);
    category.RecalcCellWidth(true);
}
