// marklow-print: prints a report of a class file to a PDF through the program's report
// printer, without a window (offscreen unless a platform is chosen). It never waits for
// input. Exit codes: 0 done, 1 failed, 2 usage, 3 stopped at a message the teacher would
// have seen (printed on stderr).

#include "attendance/AttendanceRanges.h"
#include "attendance/ClassAttendance.h"
#include "attendance/DailyJournalReport.h"
#include "attendance/ui/CGBDialogCalendar.h"
#include "attendance/ui/CGBDialogPrintAttendanceMonths.h"
#include "document/CGDoc.h"
#include "model/CGBSubject.h"
#include "grid/ui/CChildFrame.h"
#include "grid/ui/GridPrintJob.h"
#include "grid/ui/GridPrinter.h"
#include "grid/ui/GridStyle.h"
#include "platform/AppState.h"
#include "platform/Profile.h"
#include "reports/AssignmentReport.h"
#include "reports/ClassStatistics.h"
#include "reports/ReportHeader.h"
#include "reports/StudentInfoSheet.h"
#include "reports/ui/CGBDialogPrintNamesNumbers.h"
#include "reports/ui/CGBReportPane.h"
#include "reports/ui/ReportPrinter.h"
#include "resources/CommandIds.h"
#include "shell/CMainFrame.h"
#include "shell/CommandActions.h"
#include "shell/DialogRunner.h"
#include "tools/ReportToolOptions.h"
#include "tools/StderrPrompt.h"
#include "tools/ToolRun.h"
#include "tools/ui/GraphPrint.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QMdiArea>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>

#include <cstdio>
#include <functional>

namespace {

// What a kind of report needs to be laid out; the layout comes back through the pane, as
// the report's command shows it.
struct ReportSource {
    CGDoc& doc;
    const ReportRequest& request;
    const PageMetrics& page;
};

// Lays a report out in the pane; false (after the teacher's message) when the report
// command would stop.
using LayoutFunction = std::function<bool(CGBReportPane&, const ReportSource&, ToolRun&)>;

struct PrintKind {
    const char* name;
    const char* description;
    bool gridFont; // the view draws in the grid font rather than the report font
    LayoutFunction layout;
};

bool LayoutAssignment(CGBReportPane& pane, const ReportSource& source, ToolRun& run)
{
    const AssignmentReport report(source.doc, source.request.assignment);
    if (!report.IsValid()) {
        StopAt(run, AssignmentReport::kSelectAssignment);
        return false;
    }
    pane.SetLayout(report.Layout(ReportHeader::FromClass(source.doc), pane.Measurer(), source.page));
    return true;
}

bool LayoutStudentInfo(CGBReportPane& pane, const ReportSource& source, ToolRun&)
{
    pane.SetLayout(StudentInfoSheet::Layout(source.doc, source.request.selectedStudentOnly, source.request.student,
        ReportHeader::FromClass(source.doc), pane.Measurer(), source.page));
    return true;
}

bool LayoutStatistics(CGBReportPane& pane, const ReportSource& source, ToolRun&)
{
    pane.SetLayout(ClassStatistics::Layout(source.doc, pane.Measurer()));
    return true;
}

// The daily journal from --date to --to, the days of Print Daily Journal's two calendars.
bool LayoutJournal(CGBReportPane& pane, const ReportSource& source, ToolRun& run)
{
    const QDate start = QDate::fromString(run.Option(QStringLiteral("date")), Qt::ISODate);
    const QDate end = QDate::fromString(run.Option(QStringLiteral("to")), Qt::ISODate);
    const ClassAttendance attendance(source.doc);
    const std::optional<std::vector<AttendanceSpan>> spans = AttendanceRanges::Journal(attendance, start, end);
    if (!spans) {
        StopAt(run, AttendanceRanges::kJournalDatesMessage);
        return false;
    }
    pane.SetLayout(DailyJournalReport::Layout(attendance, *spans, pane.Measurer()));
    return true;
}

const PrintKind kKinds[] = {
    {"assignment", "the Assignment Report of one assignment", false, &LayoutAssignment},
    {"student-info", "the student information sheet, all students or one (--student)", false, &LayoutStudentInfo},
    {"statistics", "the class statistics of the subject", true, &LayoutStatistics},
    {"attendance-journal", "the daily journal from --date to --to (Print Daily Journal)", false, &LayoutJournal},
};

// The grid prints: the class window shows the grid and prints it, or runs the print
// command, whose grids all go into the one PDF.
struct GridKind {
    const char* name;
    const char* description;
    int command; // the print command; 0: the category of --category, as shown
};

const GridKind kGridKinds[] = {
    {"grade-summary", "the grade summary grid (Print Grade Summary)", ID_PRINT_GRADE_SUMMARY},
    {"category", "the grid of the category of --category (Print Assignment Categories)", 0},
    {"grid", "the empty grid to fill in by hand (Print Grid)", ID_PRINT_GRID},
    {"gradebook", "the grade summary and every category with assignments (Print Gradebook)", ID_PRINT_GRADEBOOK},
    {"attendance-summary", "the attendance summary (Print Attendance Summary)", ID_PRINT_ATTENDANCE_SUMMARY},
    {"attendance-month", "the attendance month of --month (Print Monthly Attendance)", ID_PRINT_MONTHLY_ATTENDANCE},
    {"attendance-week", "the school days of a week from --date (Print Weekly Attendance)", ID_PRINT_WEEKLY_ATTENDANCE},
};

const GridKind* FindGridKind(const QString& name)
{
    for (const GridKind& kind : kGridKinds) {
        if (name == QLatin1String(kind.name))
            return &kind;
    }
    return nullptr;
}

// What the dialogs of a print command are told.
struct CommandAnswers {
    bool numbers = false; // ID numbers instead of names (--numbers)
    int month = -1; // the attendance month printed, 0-based (--month)
    QDate date; // the day picked in the calendar (--date)
};

// Answers the dialogs of a print command at once: OK, with ID numbers chosen where
// --numbers asks for them, the month of --month checked and the day of --date picked.
class CommandDialogs : public DialogRunner
{
public:
    explicit CommandDialogs(const CommandAnswers& answers)
        : m_answers(answers)
    {
        Install(this);
    }
    ~CommandDialogs() override { Install(nullptr); }
    CommandDialogs(const CommandDialogs&) = delete;
    CommandDialogs& operator=(const CommandDialogs&) = delete;

    int Run(QDialog& dialog) override
    {
        if (m_answers.numbers && dynamic_cast<CGBDialogPrintNamesNumbers*>(&dialog))
            dialog.findChild<QRadioButton*>(QStringLiteral("1030"))->setChecked(true);
        if (dynamic_cast<CGBDialogPrintAttendanceMonths*>(&dialog)) {
            if (auto* month = dialog.findChild<QCheckBox*>(QString::number(5000 + m_answers.month)))
                month->setChecked(true);
            dialog.findChild<QRadioButton*>(QStringLiteral("1047"))->setChecked(m_answers.numbers);
        }
        if (auto* calendar = dynamic_cast<CGBDialogCalendar*>(&dialog))
            calendar->Calendar()->setSelectedDate(m_answers.date);
        return QDialog::Accepted;
    }

private:
    CommandAnswers m_answers;
};

// The answers of --numbers, --month N (1 for the class's first month) and --date
// YYYY-MM-DD for a print command; empty when an option the command needs is missing or
// out of range.
std::optional<CommandAnswers> AnswersFor(const ToolRun& run, int command, const CGDoc& doc, bool numbers)
{
    CommandAnswers answers;
    answers.numbers = numbers;
    if (command == ID_PRINT_MONTHLY_ATTENDANCE) {
        bool ok = false;
        answers.month = run.Option(QStringLiteral("month")).toInt(&ok) - 1;
        if (!ok || answers.month < 0 || answers.month >= int(doc.m_attendanceMonths.size()))
            return std::nullopt;
    }
    if (command == ID_PRINT_WEEKLY_ATTENDANCE) {
        answers.date = QDate::fromString(run.Option(QStringLiteral("date")), Qt::ISODate);
        if (!answers.date.isValid())
            return std::nullopt;
    }
    return answers;
}

// Opens the class in a class window and prints its grids into one job, as the print
// command does, names or ID numbers by --numbers.
int PrintGrid(ToolRun& run, const GridKind& kind, std::unique_ptr<CGDoc> doc, const ReportRequest& request, QPrinter& printer)
{
    const bool category = kind.command == 0;
    if (category && (!doc->m_pCurrentSubject || request.assignment.category < 1
                        || request.assignment.category > doc->m_pCurrentSubject->m_categoryCount))
        return run.Usage();
    const std::optional<CommandAnswers> answers
        = AnswersFor(run, kind.command, *doc, request.assignment.showNumbers);
    if (!answers)
        return run.Usage();
    CMainFrame main;
    main.resize(1000, 700);
    main.show();
    CChildFrame* frame = CChildFrame::Open(main, std::move(doc));
    QApplication::processEvents();
    GridPrintJob job(printer);
    frame->m_printJob = &job;
    const std::size_t messages = run.Prompt().Shown();
    if (category) {
        frame->ShowCategory(request.assignment.category + 1);
        frame->m_printIdNumbers = request.assignment.showNumbers;
        QApplication::processEvents();
        GridPrinter(*frame).PrintInto(job);
    } else {
        const CommandDialogs dialogs(*answers);
        main.Actions().Run(kind.command);
    }
    frame->m_printJob = nullptr;
    const bool printed = job.End();
    const bool stopped = run.Prompt().Shown() > messages;
    frame->SetModified(false, false);
    main.MdiArea()->closeAllSubWindows();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (printed)
        return ToolRun::Done;
    return stopped ? run.Stop() : run.Fail(run.Positional()[2] + QStringLiteral(": nothing printed"));
}

const PrintKind* FindKind(const QString& name)
{
    for (const PrintKind& kind : kKinds) {
        if (name == QLatin1String(kind.name))
            return &kind;
    }
    return nullptr;
}

QString HelpText()
{
    QString text = QStringLiteral("Prints a report of the class file IN to the PDF file OUT.pdf through the program's report\n"
                                  "pane and printer, as the report's Print command prints it. KIND names the report:\n");
    for (const PrintKind& kind : kKinds)
        text += QStringLiteral("  %1%2\n").arg(QString::fromLatin1(kind.name), -20).arg(QString::fromLatin1(kind.description));
    for (const GridKind& kind : kGridKinds)
        text += QStringLiteral("  %1%2\n").arg(QString::fromLatin1(kind.name), -20).arg(QString::fromLatin1(kind.description));
    return text + QStringLiteral("Options:\n") + ReportRequest::Help(ReportRequest::ValueOptions() + ReportRequest::Flags())
        + QStringLiteral("\n  --pages FROM-TO  print those pages only, each as it stands in the whole report"
                         "\n  --paper P      letter or a4; default: the locale's paper"
                         "\n  --month N      the attendance month printed (1 = the class's first month)"
                         "\n  --date DATE    the first day of the week or the journal printed, as YYYY-MM-DD"
                         "\n  --to DATE      the last day of the journal printed, as YYYY-MM-DD");
}

// Sets the page range and paper from the options; false when they are malformed.
bool SetUpPrinter(QPrinter& printer, const ToolRun& run, const QString& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    const QString paper = run.Option(QStringLiteral("paper")).toLower();
    if (paper == QLatin1String("letter"))
        printer.setPageSize(QPageSize(QPageSize::Letter));
    else if (paper == QLatin1String("a4"))
        printer.setPageSize(QPageSize(QPageSize::A4));
    else if (paper.isEmpty())
        printer.setPageSize(ReportPrinter::DefaultPageSize());
    else
        return false;
    const QString pages = run.Option(QStringLiteral("pages"));
    if (pages.isEmpty())
        return true;
    const auto match = QRegularExpression(QStringLiteral("^(\\d+)-(\\d+)$")).match(pages);
    if (!match.hasMatch() || match.captured(1).toInt() < 1 || match.captured(2).toInt() < match.captured(1).toInt())
        return false;
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(match.captured(1).toInt(), match.captured(2).toInt());
    return true;
}

int Print(ToolRun& run)
{
    const QStringList options = ReportRequest::ValueOptions(
        {QStringLiteral("pages"), QStringLiteral("paper"), QStringLiteral("month"), QStringLiteral("date"), QStringLiteral("to")});
    if (!run.Parse(options, ReportRequest::Flags()) || run.Positional().size() != 3)
        return run.Usage();
    const PrintKind* kind = FindKind(run.Positional()[0]);
    const GridKind* gridKind = FindGridKind(run.Positional()[0]);
    QPrinter printer(QPrinter::HighResolution);
    if ((!kind && !gridKind) || !SetUpPrinter(printer, run, run.Positional()[2]))
        return run.Usage();
    ReportRequest request;
    int failure = ToolRun::Failed;
    auto doc = ReportRequest::Open(run, run.Positional()[1], request, failure);
    if (!doc)
        return failure;
    if (gridKind)
        return PrintGrid(run, *gridKind, std::move(doc), request, printer);

    const ReportFont font = kind->gridFont ? ReportFont::ScreenSized(GridStyle::GridFont())
                                           : ReportFont::FromProfile(AppState::Global().profile);
    CGBReportPane pane(font);
    const PageMetrics page = ReportPrinter::MetricsFor(printer);
    if (!kind->layout(pane, {*doc, request, page}, run))
        return run.Stop();
    if (!ReportPrinter::Print(printer, pane.Layout(), pane.Font(), {.batchMode = true}, pane.SecondLanguage()))
        return run.Fail(run.Positional()[2] + QStringLiteral(": nothing printed (no such pages, or the file cannot be written)"));
    return ToolRun::Done;
}

const ToolVerb kVerb{QString(), QStringLiteral("KIND IN OUT.pdf [--subject S] [--category K --column C] [--sort | --rank] "
                                               "[--numbers] [--student N] [--today YYYY-MM-DD] [--pages FROM-TO] [--paper P] "
                                               "[--month N] [--date YYYY-MM-DD] [--to YYYY-MM-DD]"),
    HelpText(), &Print};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 1 && args.front() == QLatin1String("help")) {
        std::printf("usage: marklow-print %s\n\n%s\n", qUtf8Printable(kVerb.synopsis), qUtf8Printable(kVerb.help));
        return ToolRun::Done;
    }

    Profile profile;
    StderrPrompt prompt;
    InstallToolServices(profile, prompt);

    const ToolVerb& verb = !args.isEmpty() && GraphPrint::Claims(args.front()) ? GraphPrint::Verb() : kVerb;
    ToolRun run(verb, args, prompt);
    return verb.run(run);
}
