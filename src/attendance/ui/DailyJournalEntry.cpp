/*
 * Takes a day's journal text from the month grid's selection through a dialog and back into the
 * class. Edit checks the month, then the day, and stores nothing unless the dialog is accepted.
 */
#include "attendance/ui/DailyJournalEntry.h"

#include "attendance/AttendanceEditor.h"
#include "attendance/AttendanceRanges.h"
#include "attendance/ClassAttendance.h"
#include "attendance/ui/CGBDialogDailyJournal.h"
#include "platform/AppState.h"
#include "platform/ProgramName.h"
#include "platform/Prompt.h"
#include "records/CGBAttendanceCategory.h"
#include "shell/DialogRunner.h"

namespace {

void Tell(const QString& text)
{
    if (Prompt* prompt = AppState::Global().prompt)
        prompt->Inform(ProgramName::kTitle, text, Prompt::Icon::Warning);
}

} // namespace

const QString DailyJournalEntry::kSelectMonth =
    QStringLiteral("Please select a month from the Attendance menu\rand then select the date for your Journal entry.");
const QString DailyJournalEntry::kSelectDate = QStringLiteral("Please select an assignment date.");

bool DailyJournalEntry::Edit(ClassAttendance& attendance, int month, std::optional<int> column, QWidget* parent)
{
    if (month < 0) {
        Tell(kSelectMonth);
        return false;
    }
    const CGBAttendanceCategory* shown = attendance.Month(month);
    // The column is read only when it holds a value, so a non-null day below also means that
    // column is set.
    const CGBAttendanceCellRecord* day = shown && column ? shown->DayColumn(*column) : nullptr;
    if (!day) {
        Tell(kSelectDate);
        return false;
    }
    CGBDialogDailyJournal dialog({AttendanceRanges::JournalHeading(*day), day->m_extraText, false}, parent);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return false;
    const CGBDialogDailyJournal::Entry entry = dialog.Result();
    AttendanceEditor(attendance).SetJournalEntry({month, 0, *column}, entry.entry);
    // The entry is stored by now for OK and Print alike. False therefore covers a missing
    // selection, Cancel and a plain OK, and does not mean that nothing was saved.
    return entry.print;
}
