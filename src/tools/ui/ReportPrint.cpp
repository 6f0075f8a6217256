#include "tools/ui/ReportPrint.h"

#include "attendance/ui/CGBDialogPrintAttendanceMonths.h"
#include "document/CGDoc.h"
#include "grid/ui/CChildFrame.h"
#include "grid/ui/GridPrinter.h"
#include "grid/ui/GridPrintJob.h"
#include "model/CGBSubject.h"
#include "reports/CollatedReports.h"
#include "reports/ReportGrades.h"
#include "reports/ReportKind.h"
#include "reports/ReportKinds.h"
#include "reports/ReportRequest.h"
#include "reports/ui/CGBDialogPrintNamesNumbers.h"
#include "reports/ui/CGBReportKindPane.h"
#include "reports/ui/ReportPrinter.h"
#include "reports/ui/StudentReportPrint.h"
#include "resources/CommandIds.h"
#include "shell/CMainFrame.h"
#include "shell/CommandActions.h"
#include "shell/DialogRunner.h"
#include "studentreports/CutoffNotice.h"
#include "studentreports/StudentReportRun.h"
#include "tools/ReportToolOptions.h"
#include "tools/ToolRun.h"
#include "widgets/CGBDialogCalendar.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QPrinter>
#include <QRadioButton>
#include <QStringList>

#include <algorithm>

namespace {

// The grid prints: the class window shows the grid and prints it, or runs the print
// command, whose grids all go into the one PDF.
struct GridKind {
    const char* name;
    const char* description;
    int command; // the print command; 0: the category of --category, as shown
    bool grades = false; // it prints the subject's Summary, calculated first
};

const GridKind kGridKinds[] = {
    {"grade-summary", "the grade summary grid (Print Grade Summary)", ID_PRINT_GRADE_SUMMARY, true},
    {"category", "the grid of the category of --category (Print Assignment Categories)", 0},
    {"grid", "the empty grid to fill in by hand (Print Grid)", ID_PRINT_GRID},
    {"gradebook", "the grade summary and every category with assignments (Print Gradebook)", ID_PRINT_GRADEBOOK, true},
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
// YYYY-MM-DD for a print command; empty after a usage line when an option the command
// needs is missing or out of range.
std::optional<CommandAnswers> AnswersFor(const ToolRun& run, int command, const CGDoc& doc, bool numbers)
{
    CommandAnswers answers;
    answers.numbers = numbers;
    if (command == ID_PRINT_MONTHLY_ATTENDANCE) {
        const int months = int(doc.m_attendanceMonths.size());
        if (months == 0) {
            ToolFail(QStringLiteral("--month: the class has no attendance months"), ToolRun::UsageError);
            return std::nullopt;
        }
        const std::optional<int> month = run.Number(QStringLiteral("month"), {1, months});
        if (!month)
            return std::nullopt;
        answers.month = *month - 1;
    }
    if (command == ID_PRINT_WEEKLY_ATTENDANCE) {
        answers.date = QDate::fromString(run.Option(QStringLiteral("date")), Qt::ISODate);
        if (!answers.date.isValid()) {
            run.Usage();
            return std::nullopt;
        }
    }
    return answers;
}

// Shows the class in a class window of the main window, as File > Open does.
CChildFrame* OpenClassWindow(CMainFrame& main, std::unique_ptr<CGDoc> doc)
{
    main.resize(1000, 700);
    main.show();
    CChildFrame* frame = CChildFrame::Open(main, std::move(doc));
    QApplication::processEvents();
    return frame;
}

// Closes the class window and leaves the class as it was read: a print never changes,
// saves or backs up the class, nor writes anything but its output.
void CloseClassWindow(CChildFrame& frame)
{
    frame.CloseLeavingClassAsIs();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Opens the class in a class window and prints its grids into one job, as the print
// command does, names or ID numbers by --numbers.
int PrintGrid(ToolRun& run, const GridKind& kind, std::unique_ptr<CGDoc> doc, const ReportRequest& request, QPrinter& printer)
{
    const bool category = kind.command == 0;
    // The window shows the subject of --subject, as the teacher would choose it first.
    if (request.subject >= 0 && request.subject < int(doc->m_subjects.size()))
        doc->ShowSubject(*doc->m_subjects[std::size_t(request.subject)]);
    if (category && (!doc->SubjectInFront() || request.category < 1
                        || request.category > doc->SubjectInFront()->m_categoryCount))
        return run.Usage();
    const std::optional<CommandAnswers> answers
        = AnswersFor(run, kind.command, *doc, request.showNumbers);
    if (!answers)
        return ToolRun::UsageError;
    // A saved file may hold averages of before its last edits: the Summary printed is
    // calculated first, and a calculation of the subject that stops prints nothing.
    const int shown = ReportRequest::SubjectIndex(*doc, doc->SubjectInFront());
    if (kind.grades && !ReportGrades::Calculate(*doc, request.excuseMissing, ReportGrades::SubjectShown(*doc, shown)))
        return run.Stop();
    CMainFrame main;
    CChildFrame* frame = OpenClassWindow(main, std::move(doc));
    GridPrintJob job(printer);
    frame->PrintOptions().job = &job;
    const std::size_t messages = run.Prompt().Shown();
    if (category) {
        frame->ShowCategory(request.category + 1);
        frame->PrintOptions().idNumbers = request.showNumbers;
        QApplication::processEvents();
        GridPrinter(*frame).PrintInto(job);
    } else {
        const CommandDialogs dialogs(*answers);
        main.Actions().Run(kind.command);
    }
    frame->PrintOptions().job = nullptr;
    // A message of the command stopped it; one at the end of the job is a file not written.
    const bool stopped = run.Prompt().Shown() > messages;
    const bool printed = job.End();
    CloseClassWindow(*frame);
    if (printed)
        return ToolRun::Done;
    return stopped ? run.Stop() : run.Fail(run.Positional()[2] + QStringLiteral(": nothing printed"));
}

const QString kCollatedKind = QStringLiteral("collated");

// The names of the kinds that can be collated, in their order.
QStringList CollatedNames()
{
    QStringList names;
    for (const ReportKind* kind : CollatedReports::Offered())
        names << kind->name;
    return names;
}

// The kinds of --reports (every kind that can be collated when not given), in their order;
// empty when it names a kind that cannot be collated.
std::vector<const ReportKind*> CollatedKinds(const ToolRun& run)
{
    const std::vector<const ReportKind*> offered = CollatedReports::Offered();
    const QString option = run.Option(QStringLiteral("reports"));
    const QStringList names = option.split(QLatin1Char(','), Qt::SkipEmptyParts);
    std::vector<const ReportKind*> kinds;
    for (const ReportKind* kind : offered) {
        if (option.isEmpty() || names.contains(kind->name))
            kinds.push_back(kind);
    }
    for (const QString& name : names) {
        if (std::none_of(offered.begin(), offered.end(), [&name](const ReportKind* kind) { return kind->name == name; }))
            return {};
    }
    return kinds;
}

// The students of --student N or --students all (every student when neither is given).
std::optional<std::vector<bool>> CollatedStudents(const ToolRun& run, const CGDoc& doc, const ReportRequest& request)
{
    const QString students = run.Option(QStringLiteral("students"));
    const bool one = request.student != ReportRequest::kAllStudents;
    if ((!students.isEmpty() && students != QLatin1String("all")) || (one && !students.isEmpty())
        || request.student >= int(doc.m_students.size()))
        return std::nullopt;
    std::vector<bool> chosen(doc.m_students.size(), !one);
    if (one)
        chosen[std::size_t(request.student)] = true;
    return chosen;
}

// The chosen reports of the chosen students as one job, as Print Collated Reports prints
// them, over the subjects the class has chosen for reports.
int PrintCollated(ToolRun& run, CGDoc& doc, const ReportRequest& request, QPrinter& printer)
{
    const std::vector<const ReportKind*> kinds = CollatedKinds(run);
    const std::optional<std::vector<bool>> students = CollatedStudents(run, doc, request);
    if (kinds.empty() || !students)
        return run.Usage();
    if (!ReportGrades::CalculateFor(doc, kinds, request))
        return run.Stop();
    StudentReportRun collated(doc, kinds, *students, request);
    collated.Decide(nullptr);
    const QString refusals = collated.Decided().RefusalMessage();
    if ((collated.Receiving() > 0 || refusals.isEmpty())
        && !StudentReportPrint(printer, std::nullopt).Print(collated, {.batchMode = true}, nullptr))
        return run.Fail(run.Positional()[2] + QStringLiteral(": nothing printed (no such pages, no report of the students, or the file cannot be written)"));
    return refusals.isEmpty() ? ToolRun::Done : StopAt(run, refusals);
}

// The options of every report kind and of the grid prints.
QStringList ValueOptions()
{
    return ReportToolOptions::ValueOptions(ReportToolOptions::Of(ReportKinds::All()) | ReportKind::kAssignment | ReportKind::kStudent,
        {QStringLiteral("pages"), QStringLiteral("paper"), QStringLiteral("month"), QStringLiteral("date"), QStringLiteral("to"),
            QStringLiteral("students"), QStringLiteral("reports"), QStringLiteral("cutoff")});
}

QStringList Flags()
{
    return ReportToolOptions::Flags(ReportToolOptions::Of(ReportKinds::All()) | ReportKind::kNumbers);
}

QString HelpText()
{
    QString text = QStringLiteral("Prints a report of the class file IN to the PDF file OUT.pdf through the program's report\n"
                                  "pane and printer, as the report's Print command prints it. KIND names the report:\n")
        + ReportToolOptions::KindLines(ReportKinds::All(), ValueOptions() + Flags());
    for (const GridKind& kind : kGridKinds)
        text += QStringLiteral("  %1%2\n").arg(QString::fromLatin1(kind.name), -20).arg(QString::fromLatin1(kind.description));
    text += QStringLiteral("  %1%2\n").arg(kCollatedKind, -20).arg(QStringLiteral("the reports of --reports for each student, student by student (Print Collated Reports)"));
    return text + QStringLiteral("Options:\n") + ReportToolOptions::Help(ValueOptions() + Flags())
        + QStringLiteral("\n  --pages FROM-TO  print those pages only, each as it stands in the whole report"
                         "\n  --paper P      letter or a4; default: the locale's paper"
                         "\n  --month N      the attendance month printed (1 = the class's first month)"
                         "\n  --date DATE    the first day of the week or the journal printed, or the day of the daily\n                 attendance report, as YYYY-MM-DD"
                         "\n  --to DATE      the last day of the journal printed, as YYYY-MM-DD"
                         "\n  --students all a report of one student for every student, as Print Class prints them\n"
                         "                 (a notice only for the students on their side of the cut-off); the\n"
                         "                 collated reports of every student (their default; --student N for one).\n"
                         "                 A student whose report is refused, or whom a notice skips for having\n"
                         "                 no average yet, is left out; once the others are printed the students\n"
                         "                 left out are listed with the reason (exit 3)"
                         "\n  --cutoff N     the notices' cut-off in whole percent (0 to 200) instead of the class's"
                         "\n  --reports LIST the collated reports, separated by commas, among ")
        + CollatedNames().join(QLatin1Char(',')) + QStringLiteral("; default: every one the program has");
}

// The page range of --pages FROM-TO into the printer; false after a usage line naming the
// option.
bool SetPageRange(QPrinter& printer, const QString& pages)
{
    const QString option = QStringLiteral("pages");
    const QStringList range = pages.split(QLatin1Char('-'));
    if (range.size() != 2) {
        ToolFail(QStringLiteral("--pages must be FROM-TO, not \"%1\"").arg(pages), ToolRun::UsageError);
        return false;
    }
    const std::optional<int> from = ToolRun::NumberOf(option, range[0], ToolNumber::Index());
    const std::optional<int> to = from ? ToolRun::NumberOf(option, range[1], {*from, INT_MAX}) : std::nullopt;
    if (!to)
        return false;
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(*from, *to);
    return true;
}

// Sets the page range and paper from the options; false after a usage line when they are
// malformed.
bool SetUpPrinter(QPrinter& printer, const ToolRun& run, const QString& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    const QString paper = run.Option(QStringLiteral("paper")).toLower();
    const bool letter = paper == QLatin1String("letter");
    const bool a4 = paper == QLatin1String("a4");
    if (!paper.isEmpty() && !letter && !a4) {
        run.Usage();
        return false;
    }
    printer.setPageSize(letter ? QPageSize(QPageSize::Letter) : a4 ? QPageSize(QPageSize::A4) : ReportPrinter::DefaultPageSize());
    const QString pages = run.Option(QStringLiteral("pages"));
    return pages.isEmpty() || SetPageRange(printer, pages);
}

// A report of one student for every student of the class, as Print Class prints them: one
// job, the notices only for the students on their side of the cut-off.
int PrintClass(ToolRun& run, const ReportKind& kind, CGDoc& doc, const ReportRequest& request, QPrinter& printer)
{
    const CutoffNotice* notice = CutoffNotice::Of(kind);
    float cutoff = 0;
    if (kind.scope != ReportKind::Scope::Student || run.Option(QStringLiteral("students")) != QLatin1String("all"))
        return run.Usage();
    if (notice && !ReportToolOptions::Cutoff(run, *notice, doc, cutoff))
        return ToolRun::UsageError;
    if (!ReportGrades::CalculateFor(doc, kind, request))
        return run.Stop();
    StudentReportRun students(doc, {&kind}, std::vector<bool>(doc.m_students.size(), true), request);
    if (notice)
        students.SetCutoff(cutoff);
    students.Decide(nullptr);
    // The students left out are named as Print Class names them: those a notice skips for
    // having no average yet, then those whose report was refused.
    const StudentReportResults decided = students.Decided();
    QStringList leftOut;
    if (!decided.WithoutAverage().isEmpty())
        leftOut << CutoffNotice::WithoutAverageMessage(decided.WithoutAverage());
    if (const QString nobody = students.NobodyReachedMessage(); !nobody.isEmpty())
        leftOut << nobody;
    if (!decided.RefusalMessage().isEmpty())
        leftOut << decided.RefusalMessage();
    if (students.Receiving() == 0 && leftOut.isEmpty())
        return run.Fail(run.Positional()[2] + QStringLiteral(": no student receives the report"));
    if (students.Receiving() > 0
        && !StudentReportPrint(printer, CGBReportKindPane::FontFor(kind)).Print(students, {.batchMode = true}, nullptr))
        return run.Fail(run.Positional()[2] + QStringLiteral(": nothing printed (no such pages, or the file cannot be written)"));
    return leftOut.isEmpty() ? ToolRun::Done : StopAt(run, leftOut);
}

} // namespace

int ReportPrint::Run(ToolRun& run)
{
    if (!run.Parse(ValueOptions(), Flags()) || run.Positional().size() != 3)
        return run.Usage();
    const ReportKind* kind = ReportKinds::Find(run.Positional()[0]);
    const GridKind* gridKind = FindGridKind(run.Positional()[0]);
    const bool collated = run.Positional()[0] == kCollatedKind;
    QPrinter printer(QPrinter::HighResolution);
    if (!kind && !gridKind && !collated)
        return run.Usage();
    if (!SetUpPrinter(printer, run, run.Positional()[2]))
        return ToolRun::UsageError;
    ReportRequest request;
    int failure = ToolRun::Failed;
    auto doc = ReportToolOptions::Open(run, run.Positional()[1], request, failure);
    if (!doc)
        return failure;
    if (gridKind)
        return PrintGrid(run, *gridKind, std::move(doc), request, printer);
    if (collated)
        return PrintCollated(run, *doc, request, printer);

    const QString students = run.Option(QStringLiteral("students"));
    if (!students.isEmpty())
        return PrintClass(run, *kind, *doc, request, printer);
    // The report is laid out in the pane, as its command shows it, for the printer's page.
    if (!ReportGrades::CalculateFor(*doc, *kind, request))
        return run.Stop();
    if (const QString refusal = kind->RefusalOf(request); !refusal.isEmpty())
        return StopAt(run, refusal);
    CGBReportPane pane(CGBReportKindPane::FontFor(*kind));
    pane.SetLayout(kind->layout(request, pane.Measurer(), ReportPrinter::MetricsFor(printer)));
    if (!ReportPrinter::Print(printer, pane.Layout(), pane.Font(), {.batchMode = true}, pane.SecondLanguage()))
        return run.Fail(run.Positional()[2] + QStringLiteral(": nothing printed (no such pages, or the file cannot be written)"));
    return ToolRun::Done;
}

QString ReportPrint::Synopsis()
{
    return QStringLiteral("KIND IN OUT.pdf [--subject S] [--category K --column C] [--sort | --rank] "
                          "[--numbers] [--student N] [--today YYYY-MM-DD] [--pages FROM-TO] [--paper P] "
                          "[--month N] [--date YYYY-MM-DD] [--to YYYY-MM-DD] [--students all] [--cutoff N] [--reports LIST]");
}

QString ReportPrint::Help()
{
    return HelpText();
}
