/*
 * Ties the attendance commands to their handlers, the rules that enable them and their menu texts.
 * Handlers collect answers through dialogs, leave changes and date ranges to the attendance
 * classes, and then show or print a view of the class window. Month views are addressed by command
 * id, so the same number arithmetic links menu rows, views and prints. Most handlers use the
 * document without a check, because their rows are enabled only while a class is there.
 */
#include "attendance/ui/AttendanceCommands.h"

#include "attendance/AttendanceCodeChange.h"
#include "attendance/AttendanceRanges.h"
#include "attendance/AttendanceSetUpOperation.h"
#include "attendance/ClassAttendance.h"
#include "attendance/DailyJournalReport.h"
#include "attendance/ui/AttendanceSetUpDialogs.h"
#include "attendance/ui/CGBDialogEnterAttendance.h"
#include "attendance/ui/CGBDialogPrintAttendanceMonths.h"
#include "attendance/ui/DailyJournalEntry.h"
#include "document/CGDoc.h"
#include "grid/ui/ClassCommandRules.h"
#include "grid/ui/ClassViewRegistry.h"
#include "grid/ui/ContextBarButtons.h"
#include "grid/ui/GridPrintOptions.h"
#include "grid/ui/GridPrintRun.h"
#include "platform/AppState.h"
#include "platform/Clock.h"
#include "platform/EnglishDate.h"
#include "platform/Prompt.h"
#include "records/CGBAttendanceCategory.h"
#include "reports/ReportHeader.h"
#include "reports/ui/CGBDialogPrintNamesNumbers.h"
#include "reports/ui/ReportFont.h"
#include "reports/ui/ReportPrinter.h"
#include "resources/CommandIds.h"
#include "shell/ClassWindow.h"
#include "shell/ContextBarTable.h"
#include "shell/DialogRunner.h"
#include "shell/ShellTexts.h"
#include "widgets/CGBDialogCalendar.h"


namespace {

// The first id of the range is the summary view and the months take the ids after it, so the plain
// difference is the number of months that have a menu item.
constexpr int kMonthItems = ID_ATTENDANCE_MONTH_LAST - ID_ATTENDANCE_MONTH_FIRST;

} // namespace

AttendanceCommands::AttendanceCommands(ClassWindow& frame)
    : m_frame(frame)
{
    const auto open = ClassCommandRules::ClassOpen(frame);
    // These conditions are functions that look at the window's document on each call, so the rows
    // follow a class that is opened, set up or deleted later. They hold the window by reference,
    // so it must outlive the rows.
    const auto setUp = [&frame] { return frame.Document() && frame.Document()->m_attendance.setUp != 0; };
    // The menu lists the month names; the prints need the months themselves.
    const auto months
        = [&frame] { return frame.Document() ? int(frame.Document()->m_attendance.monthNames.size()) : 0; };
    const auto hasMonths
        = [&frame] { return frame.Document() && !frame.Document()->m_attendanceMonths.empty(); };
    SetRows({
        {.id = ID_ATTENDANCE_SET_UP,
            .run = [this] { OnSetUp(); },
            .enabled = open,
            .text =
                [setUp] {
                    return setUp() ? QStringLiteral("Modif&y Attendance Dates")
                                   : QStringLiteral("Set &Up Attendence");
                }},
        {.id = ID_ATTENDANCE_DELETE, .run = [this] { OnDelete(); }, .enabled = setUp},
        {.id = ID_ATTENDANCE_SET_DATE, .run = [this] { OnSetDate(); }, .enabled = setUp},
        {.id = ID_ATTENDANCE_CHANGE_CODES, .run = [this] { OnChangeCodes(); }, .enabled = setUp},
        {.id = ID_ATTENDANCE_DAILY_REPORT, .run = [this] { OnDailyReport(); }, .enabled = setUp},
        {.id = ID_PRINT_DAILY_JOURNAL, .run = [this] { OnPrintDailyJournal(); }, .enabled = setUp},
        {.id = IDC_DAILY_JOURNAL, .run = [this] { OnDailyJournal(); }, .enabled = setUp},
        // A print of attendance needs a month to print.
        {.id = ID_PRINT_ATTENDANCE_SUMMARY, .run = [this] { OnPrintSummary(); }, .enabled = hasMonths},
        {.id = ID_PRINT_MONTHLY_ATTENDANCE, .run = [this] { OnPrintMonthly(); }, .enabled = hasMonths},
        {.id = ID_PRINT_WEEKLY_ATTENDANCE, .run = [this] { OnPrintWeekly(); }, .enabled = hasMonths},
        {.id = ID_ATTENDANCE_MONTH_FIRST,
            .run = [this] { ShowAttendanceView(ID_ATTENDANCE_MONTH_FIRST); },
            .enabled = setUp,
            .visible = [months] { return months() > 0; }},
    });
    // A row is made for each possible month at once, whether or not the class has it; a row past
    // the class's last month name stays hidden and disabled. With 10 names, the rows for months 0
    // to 9 show.
    for (int month = 0; month < kMonthItems; ++month) {
        const int id = ID_ATTENDANCE_MONTH_FIRST + 1 + month;
        const auto shown = [months, month] { return month < months(); };
        Set({.id = id,
            .run = [this, id] { ShowAttendanceView(id); },
            .enabled = shown,
            .text =
                [&frame, month] {
                    const CGDoc* doc = frame.Document();
                    // value gives an empty text for an index past the list, so the text can be
                    // asked for a hidden row too.
                    return doc ? doc->m_attendance.monthNames.value(month) : QString();
                },
            .visible = shown});
    }
}

// Turns the view in front into a month index and day column. An empty result means that no
// attendance view is in front; a result without a column means a month view with no day selected.
std::optional<AttendanceCommands::ShownDay> AttendanceCommands::Shown(const ClassWindow& frame)
{
    const ClassView* view = frame.GridView();
    if (!view || frame.CurrentView() != VIEW_GRID)
        return std::nullopt;
    // Reverses the id arithmetic of the menu rows: the first id plus 3 gives month 2, the third
    // month. The first id itself gives -1, the summary, which is answered with a default ShownDay.
    const int month = view->command - ID_ATTENDANCE_MONTH_FIRST - 1;
    if (month == -1)
        return ShownDay {};
    if (month < 0 || month >= kMonthItems)
        return std::nullopt;
    // The day of the date header while it is in front, else that of the month's grid.
    using Pane = ClassWindow::GridCursor::Pane;
    const ClassWindow::GridCursor front = frame.Cursor();
    const ClassWindow::GridCursor day = front.pane == Pane::Header ? front : frame.CursorOf(Pane::Body);
    return ShownDay {month, day.column >= 0 ? std::optional<int>(day.column) : std::nullopt};
}

// Finds the date of the daily report: the class's current date while the seating chart is shown,
// else the day selected in a month view. On failure the result is empty and the reason goes to the
// refusal text, which a caller that needs only the yes or no may leave null.
std::optional<QString> AttendanceCommands::DailyReportDate(const ClassWindow& frame, QString* refusal)
{
    const auto refuse = [refusal](const char* text) -> std::optional<QString> {
        if (refusal)
            *refusal = QString::fromLatin1(text);
        return std::nullopt;
    };
    if (frame.ShowsClassView(ID_CLASS_SEATING_CHART))
        return frame.Document()->m_attendance.currentDate;
    const std::optional<ShownDay> shown = Shown(frame);
    if (!shown || shown->month < 0)
        return refuse("Please select an attendance date in a month window.");
    // The month belongs to the document, so the pointer outlives the temporary ClassAttendance
    // made here.
    const CGBAttendanceCategory* month = ClassAttendance(*frame.Document()).Month(shown->month);
    // A missing month, no selected column and a day without a record all end in the same refusal
    // below.
    const CGBAttendanceCellRecord* day = month && shown->column ? month->DayColumn(*shown->column) : nullptr;
    if (!day)
        return refuse("Please use the Display Attendance menu to select a date.");
    return EnglishDate::LongDate(EnglishDate::LocalDate(day->m_date));
}

// Shows the view of an attendance command id, and does nothing when no view is registered for it
// or the class does not offer it.
void AttendanceCommands::ShowAttendanceView(int id)
{
    const ClassView* view = ClassViewRegistry::Installed().ForCommand(id);
    if (!view || !m_frame.Document() || !view->OfferedTo(*m_frame.Document()))
        return;
    // File > Print prints the whole view; a print command chooses its days itself.
    if (!m_frame.PrintOptions().run) {
        // Zero for both stands for the whole view. This clears a span of days left over from an
        // earlier weekly or monthly print.
        m_frame.PrintOptions().firstColumn = 0;
        m_frame.PrintOptions().columns = 0;
    }
    m_frame.ShowGridView(*view);
}

// Takes the day from the application's clock in use, so that default dates here follow that clock
// and not the system's directly.
QDate AttendanceCommands::Today() const
{
    return EnglishDate::LocalDate(AppState::Global().ClockInUse().Now());
}

// Leaves an attendance view after the months were replaced or removed, since the month in front
// may no longer exist.
void AttendanceCommands::BackToGrades()
{
    m_frame.Document()->m_rebuildPanes = 1;
    m_frame.ShowView(VIEW_GRID);
    m_frame.ShowCategory(1);
}

// ---- set-up, dates and codes

void AttendanceCommands::OnSetUp()
{
    Prompt* prompt = AppState::Global().prompt;
    if (!prompt)
        return;
    ClassAttendance attendance(*m_frame.Document());
    // Ask only gathers the answers; the class is changed in Apply. An empty request ends the
    // command with nothing applied.
    const std::optional<AttendanceSetUpRequest> request
        = AttendanceSetUpDialogs::Ask(attendance, Today(), &m_frame);
    if (!request)
        return;
    // With any outcome but Done the view in front stays as it is.
    if (AttendanceSetUpOperation::Apply(attendance, *request, *prompt, AppState::Global().profile)
        != AttendanceOutcome::Done)
        return;
    // The teacher sees what was set up: the first month, ready for the marks.
    BackToGrades();
    ShowAttendanceView(ID_ATTENDANCE_MONTH_FIRST + 1);
}

void AttendanceCommands::OnDelete()
{
    Prompt* prompt = AppState::Global().prompt;
    ClassAttendance attendance(*m_frame.Document());
    // Deleting needs the teacher's answer, so without a prompt nothing is removed.
    if (prompt && AttendanceSetUpOperation::Delete(attendance, *prompt) == AttendanceOutcome::Done)
        BackToGrades();
}

void AttendanceCommands::OnSetDate()
{
    CGBDialogCalendar calendar(&m_frame);
    if (DialogRunner::Exec(calendar) != QDialog::Accepted)
        return;
    // The date is stored as long English text, the same form DailyReportDate builds for a day of a
    // month view. Accepting without a pick means today.
    m_frame.Document()->m_attendance.currentDate = EnglishDate::LongDate(calendar.Picked().value_or(Today()));
}

void AttendanceCommands::OnChangeCodes()
{
    ClassAttendance attendance(*m_frame.Document());
    CGBDialogEnterAttendance dialog(attendance.Codes(), &m_frame);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    ChangeAttendanceCodes(attendance, dialog.Codes(), AppState::Global().profile);
    m_frame.RepaintGrid();
}

// Opens the journal entry for the selected day. Without an attendance view in front it starts from
// month 0 with no day. A true result from the entry dialog leads on to printing the journal.
void AttendanceCommands::OnDailyJournal()
{
    const std::optional<ShownDay> shown = Shown(m_frame);
    ClassAttendance attendance(*m_frame.Document());
    if (DailyJournalEntry::Edit(
            attendance, shown ? shown->month : 0, shown ? shown->column : std::nullopt, &m_frame))
        OnPrintDailyJournal();
}

// Asks for a start and an end date, then prints the entries between them. Cancelling either
// calendar prints nothing.
void AttendanceCommands::OnPrintDailyJournal()
{
    CGBDialogCalendar calendar(&m_frame);
    calendar.SetCaption(QStringLiteral("Set Starting Date"));
    if (DialogRunner::Exec(calendar) != QDialog::Accepted)
        return;
    // One calendar dialog serves both questions, so the start has to be taken out before the
    // second run can replace the pick.
    const QDate start = calendar.Picked().value_or(Today());
    calendar.SetCaption(QStringLiteral("Set Ending Date"));
    if (DialogRunner::Exec(calendar) != QDialog::Accepted)
        return;
    const ClassAttendance attendance(*m_frame.Document());
    const std::optional<std::vector<AttendanceSpan>> spans
        = AttendanceRanges::Journal(attendance, start, calendar.Picked().value_or(Today()));
    // An empty result means the two dates are no span of the class's attendance, which is told to
    // the teacher; it does not mean that the days have no entries.
    if (!spans) {
        if (Prompt* prompt = AppState::Global().prompt)
            prompt->Inform(
                ShellTexts::kProgramTitle, AttendanceRanges::kJournalDatesMessage, Prompt::Icon::Warning);
        return;
    }
    // The months in one report, each from a new page: one print dialog, one document.
    const ReportFont font = ReportFont::FromProfile(AppState::Global().profile);
    const CGDoc& doc = *m_frame.Document();
    const ReportHeader header = ReportHeader::FromClass(doc, doc.SubjectInFront(), AppState::Global());
    QPrinter& printer = m_frame.Printer();
    // The layout is measured with the font and the printer metrics that the print itself uses;
    // with others, wrapped lines and page ends would not match the paper.
    const ReportLayout layout = DailyJournalReport::Layout(
        attendance, *spans, header, FontMeasurer(font.font), ReportPrinter::MetricsFor(printer));
    ReportPrinter::Print(printer, layout, font, {.parent = &m_frame});
}

void AttendanceCommands::OnDailyReport()
{
    QString refusal;
    const ClassView* view = ClassViewRegistry::Installed().ForCommand(ID_ATTENDANCE_DAILY_REPORT);
    // The date is only tested here, and its text is dropped. Without a registered view the test is
    // not run, so the refusal stays empty and no message appears.
    if (view && DailyReportDate(m_frame, &refusal)) {
        m_frame.ShowClassView(*view);
        return;
    }
    if (Prompt* prompt = AppState::Global().prompt; prompt && !refusal.isEmpty())
        prompt->Inform(ShellTexts::kApplicationTitle, refusal, Prompt::Icon::Warning);
}

// ---- prints

void AttendanceCommands::PrintView(int id, int first, int count)
{
    // The view comes first, because showing it can reset the columns to the whole view; the span
    // set afterwards is the one that PrintGrid finds.
    ShowAttendanceView(id);
    m_frame.PrintOptions().firstColumn = first;
    m_frame.PrintOptions().columns = count;
    m_frame.PrintGrid();
}

void AttendanceCommands::OnPrintSummary()
{
    CGBDialogPrintNamesNumbers names(&m_frame);
    DialogRunner::Exec(names);
    // Kept in scope until the print is done. The summary has no span of days, so it passes 0 and 0
    // for the whole view.
    const GridPrintRun run(m_frame);
    m_frame.PrintOptions().idNumbers = names.Choice() == 1;
    PrintView(ID_ATTENDANCE_MONTH_FIRST, 0, 0);
}

// Prints each chosen month as a grid print of its own, all within one print run and with one
// choice about the numbers.
void AttendanceCommands::OnPrintMonthly()
{
    CGBDialogPrintAttendanceMonths dialog(m_frame.Document()->m_attendance.monthNames, &m_frame);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    const CGBDialogPrintAttendanceMonths::Choice choice = dialog.Result();
    const GridPrintRun run(m_frame);
    m_frame.PrintOptions().idNumbers = choice.printNumbers;
    ClassAttendance attendance(*m_frame.Document());
    // The position in the choice list is also the month's index, because the dialog was given the
    // month names, which are kept in the order of the months.
    for (int month = 0; month < int(choice.months.size()); ++month) {
        const CGBAttendanceCategory* shown = attendance.Month(month);
        // A month that was not ticked or is missing is passed over; the others print from column 0
        // across all their day columns.
        if (choice.months[std::size_t(month)] && shown)
            PrintView(ID_ATTENDANCE_MONTH_FIRST + 1 + month, 0, shown->m_columnCount);
    }
}

void AttendanceCommands::OnPrintWeekly()
{
    // The run starts before the calendar opens and is a local object, so a cancelled dialog or a
    // refused date ends it as well.
    const GridPrintRun run(m_frame);
    run.OfferLandscape();
    CGBDialogCalendar calendar(&m_frame);
    calendar.SetCaption(QStringLiteral("Set Starting Date"));
    if (DialogRunner::Exec(calendar) != QDialog::Accepted)
        return;
    ClassAttendance attendance(*m_frame.Document());
    const std::optional<std::vector<AttendanceSpan>> week
        = AttendanceRanges::Week(attendance, calendar.Picked().value_or(Today()));
    if (!week) {
        if (Prompt* prompt = AppState::Global().prompt)
            prompt->Inform(
                ShellTexts::kProgramTitle, AttendanceRanges::kWeekDateMessage, Prompt::Icon::Warning);
        return;
    }
    // Each span lies within one month and is printed from that month's view, so a week split over
    // two months takes two prints. Both ends count: columns 3 to 7 give 7 - 3 + 1 = 5.
    for (const AttendanceSpan& span : *week)
        PrintView(ID_ATTENDANCE_MONTH_FIRST + 1 + span.month, span.first, span.last - span.first + 1);
}
