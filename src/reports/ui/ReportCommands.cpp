/*
 * Builds the table of report commands a class window offers and carries them out. The constructor
 * pairs each command id with a handler and an enabling test; both look up the window's document
 * and the report in front when they run, so nothing is fixed at construction. Showing a report
 * goes through a refusal check before its view comes up. Printing takes one of two ways: the
 * window's own grid, whose category and print options are set before PrintBody is called, or
 * report layouts handed to a printer class. Prints for chosen students first decide who gets a
 * report and then print.
 */
#include "reports/ui/ReportCommands.h"

#include "document/CGDoc.h"
#include "document/ui/InfoCommands.h"
#include "grid/ui/ClassCommandRules.h"
#include "grid/ui/ClassViewRegistry.h"
#include "grid/ui/ContextBarButtons.h"
#include "grid/ui/GridPrintOptions.h"
#include "grid/ui/GridPrintRun.h"
#include "model/CGBCategory.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "platform/Prompt.h"
#include "reports/AssignmentInfoReport.h"
#include "reports/CollatedReports.h"
#include "reports/CustomizeReportChoice.h"
#include "reports/PrintCategoriesChoice.h"
#include "reports/ReportGrades.h"
#include "reports/ReportKind.h"
#include "reports/ReportKinds.h"
#include "reports/StudentInfoSheet.h"
#include "reports/ui/CGBAssignInfoSelector.h"
#include "reports/ui/CGBDialogCustomizeReport.h"
#include "reports/ui/CGBDialogPrintAllSelect.h"
#include "reports/ui/CGBDialogPrintCategories.h"
#include "reports/ui/CGBDialogPrintNamesNumbers.h"
#include "reports/ui/CGBDialogPrintStudentInfo.h"
#include "reports/ui/CGBDialogSelectSubjects.h"
#include "reports/ui/CGBPrintAssignmentInformation.h"
#include "reports/ui/CGBPrintCollatedReports.h"
#include "reports/ui/CGBReportKindPane.h"
#include "reports/ui/ReportFont.h"
#include "reports/ui/ReportPrinter.h"
#include "reports/ui/StudentReportPrint.h"
#include "resources/CommandIds.h"
#include "shell/AfterFirstPaint.h"
#include "shell/CGApp.h"
#include "shell/CancelableProgress.h"
#include "shell/ClassWindow.h"
#include "shell/DialogRunner.h"
#include "shell/ShellTexts.h"
#include "studentreports/CutoffNotice.h"
#include "studentreports/StudentReportRun.h"
#include "studentreports/SubjectSelection.h"

#include <QPrinter>

#include <algorithm>
#include <optional>

namespace {

constexpr int kEmptyGridColumns = 15;

const QString kSelectStudent = QStringLiteral("Please select a student.");
const QString kPrintingStudentInformation = QStringLiteral("Printing Student Information");
const QString kPrintingReports = QStringLiteral("Printing Reports");
const QString kPrintingGradebook = QStringLiteral("Printing Gradebook");

// Does nothing when no prompt is installed, so a caller returns or goes on by its own logic and
// never depends on the message having been seen.
void Warn(const QString& text)
{
    if (Prompt* prompt = AppState::Global().prompt)
        prompt->Inform(ShellTexts::kProgramTitle, text, Prompt::Icon::Warning);
}

} // namespace

ReportCommands::ReportCommands(ClassWindow& frame)
    : m_frame(frame)
{
    const auto open = ClassCommandRules::ClassOpen(frame);
    // The frame is captured by reference and the count taken at each test, so the commands follow
    // categories being added or removed.
    const auto categories = [&frame] { return ClassWindow::RealCategoryCount(frame.Document()) > 0; };
    // The bar buttons act on a report in front that takes their choice.
    const auto takes = [this](ReportKind::Option option) {
        // The option is captured by value because the outer call has ended by the time the test
        // runs. The pane is looked up each time, since another view may have come to the front.
        return [this, option] {
            const CGBReportKindPane* pane = ReportInFront();
            return pane && pane->Kind().Takes(option);
        };
    };
    // Wraps a pane's member function as a handler. The pane is tested again here, so a command run
    // with no report in front changes nothing.
    const auto onReport = [this](void (CGBReportKindPane::*change)()) {
        return [this, change] {
            if (CGBReportKindPane* pane = ReportInFront())
                (pane->*change)();
        };
    };
    std::vector<Row> rows = {
        {.id = ID_ASSIGNMENT_INFO,
            .run =
                [this, &frame] {
                    // Category 1 is the summary, which has no assignments of its own: there the
                    // command shows its registered view, while in a real category it goes to the
                    // assignment's information.
                    if (frame.Document()->m_currentCategory == 1)
                        ShowView(ID_ASSIGNMENT_INFO);
                    else
                        InfoCommands::ShowAssignmentInformation(frame);
                },
            .enabled = open},
        {.id = IDC_USE_STUDENT_NUMBERS,
            .run = onReport(&CGBReportKindPane::ToggleStudentNumbers),
            .enabled = takes(ReportKind::kNumbers),
            .text =
                [this] {
                    // The label names the state a click leads to, not the present one: while
                    // numbers are shown it offers names. With no report in front it falls back to
                    // the numbers label.
                    const CGBReportKindPane* pane = ReportInFront();
                    return pane && pane->Request().showNumbers ? QStringLiteral("Use Student Names")
                                                               : QStringLiteral("Use Student Numbers");
                }},
        {.id = IDC_PRINT_CLASS,
            .run = [this] { OnPrintClass(); },
            .enabled =
                [this] {
                    // Only a report about one student can be repeated for each student of the
                    // class, so the kind's scope decides, not its options.
                    const CGBReportKindPane* pane = ReportInFront();
                    return pane && pane->Kind().scope == ReportKind::Scope::Student;
                }},
        {.id = IDC_SORT_REPORT, .run = onReport(&CGBReportKindPane::SortByNameOrNumber), .enabled = takes(ReportKind::kOrder)},
        {.id = IDC_RANK_REPORT, .run = onReport(&CGBReportKindPane::RankByScore), .enabled = takes(ReportKind::kOrder)},
        {.id = ID_PRINT_GRADE_SUMMARY, .run = [this] { OnPrintGradeSummary(); }, .enabled = open},
        {.id = ID_PRINT_ASSIGNMENT_CATEGORIES, .run = [this] { OnPrintAssignmentCategories(); }, .enabled = categories},
        {.id = ID_PRINT_GRID, .run = [this] { OnPrintGrid(); }, .enabled = categories},
        {.id = ID_PRINT_GRADEBOOK, .run = [this] { OnPrintGradebook(); }, .enabled = open},
        {.id = ID_PRINT_STUDENT_INFORMATION, .run = [this] { OnPrintStudentInformation(); }, .enabled = open},
        // The Print drop-down's item of the same command.
        {.id = ID_PRINT_STUDENT_INFO, .run = [this] { OnPrintStudentInformation(); }, .enabled = open},
        {.id = ID_PRINT_ASSIGNMENT_INFORMATION, .run = [this] { OnPrintAssignmentInformation(); }, .enabled = categories},
        {.id = ID_PRINT_COLLATED_REPORTS,
            .run = [this] { OnPrintCollatedReports(); },
            .enabled =
                [&frame] { return frame.Document() && !CollatedReports::Offered().empty(); }},
    };
    // The tab of each report kind runs the kind's command.
    for (const ReportKind* kind : ReportKinds::All()) {
        // The search covers the fixed rows above and those already added by this loop, so a
        // command never gets a second row here. A kind that shares a fixed row's command keeps
        // that row's special handler, and of two kinds with one command the first wins.
        const bool owned = std::any_of(rows.begin(), rows.end(), [kind](const Row& row) { return row.id == kind->command; });
        if (kind->view && !kind->tab.isEmpty() && kind->command != 0 && !owned && !kind->ownCommand)
            rows.push_back({.id = kind->command, .run = [this, kind] { ShowKind(*kind); }, .enabled = open});
    }
    SetRows(std::move(rows));
    // The first report shown finds the screen's page worked out and the report font loaded
    // with the glyphs of its figures and labels.
    ReportPrinter::PrepareScreenMetrics(frame);
    AfterFirstPaint::Run(frame, frame, [] {
        FontMeasurer(ReportFont::FromProfile(AppState::Global().profile).font)
            .Width(QStringLiteral("0123456789.,:;%/*()- ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz"));
    });
}

// Needs an open document, which is dereferenced without a test; the commands that lead here are
// enabled only with a class open or a report in front.
ReportRequest ReportCommands::WindowRequest(const ClassWindow& frame, const ReportKind& kind)
{
    CGDoc& doc = *frame.Document();
    const int subject
        = kind.allSubjects ? ReportRequest::kAllSubjects : ReportRequest::SubjectIndex(doc, doc.SubjectInFront());
    ReportRequest request = ReportRequest::For(doc, subject, AppState::Global());
    ReportGrades::CalculateFor(doc, kind, request);
    if (kind.Takes(ReportKind::kStudent) || kind.scope == ReportKind::Scope::Student)
        request.student = doc.m_currentStudent;
    // The window counts the summary as category 1 while a request counts real categories from 1.
    // Category 3 in the window becomes 2 in the request, and the summary becomes 0.
    request.category = doc.m_currentCategory - 1;
    // A negative column means no current column; the request then keeps the column it was created
    // with.
    if (const int column = frame.Cursor().column; column >= 0)
        request.column = column;
    return request;
}

// Tells whether the grid's current column stands for an assignment. Refused relies on it, because
// WindowRequest fills in a column even where that column is a name or a summary figure.
bool ReportCommands::GridShowsAssignment() const
{
    const int mode = m_frame.DisplayMode();
    const ClassWindow::GridCursor cursor = m_frame.Cursor();
    // Without a current cell there is no pane to look at, so the display mode alone decides.
    if (!cursor)
        return mode <= 0;
    return cursor.pane != ClassWindow::GridCursor::Pane::Names && !(mode == VIEW_GRID && m_frame.Document()->m_currentCategory == 1);
}

// Returns true only after the teacher has been told why, so the caller simply stops. The request
// is built for this check alone and then dropped.
bool ReportCommands::Refused(const ReportKind& kind) const
{
    ReportRequest request = WindowRequest(m_frame, kind);
    // A column left over from the name pane or the summary would pass for a real assignment; -1
    // lets the kind's own rule see that none is chosen.
    if (kind.Takes(ReportKind::kAssignment) && !GridShowsAssignment())
        request.column = -1; // no assignment chosen
    const QString refusal = kind.RefusalOf(request);
    if (refusal.isEmpty())
        return false;
    Warn(refusal);
    return true;
}

void ReportCommands::ShowKind(const ReportKind& kind)
{
    // Checked before the customize dialog, so the teacher is not asked about a report that will
    // not be shown.
    if (Refused(kind))
        return;
    if (kind.customized)
        OfferCustomizeReport();
    ShowView(kind.command);
}

// Gives no result to its caller: after Cancel the settings stay as they were and ShowKind still
// shows the report.
void ReportCommands::OfferCustomizeReport()
{
    CGDoc& doc = *m_frame.Document();
    AppState& state = AppState::Global();
    Profile* profile = state.profile;
    if (CustomizeReportChoice::FromClass(doc, doc.SubjectInFront(), profile).dontShowDialog)
        return;
    // Asked when a report tab is shown: the profile is read afresh only for the dialog.
    state.ReadProfileAfresh();
    // The choice is built a second time because the fresh read may have changed the profile since
    // the test above.
    CGBDialogCustomizeReport dialog(CustomizeReportChoice::FromClass(doc, doc.SubjectInFront(), profile), &m_frame);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    // Apply tells whether the class itself has to be marked as modified; otherwise its saved state
    // is left alone.
    if (dialog.Result().Apply(doc, doc.SubjectInFront(), profile))
        doc.SetModified(true, false);
}

void ReportCommands::ShowView(int command)
{
    ShowView(m_frame, command);
}

void ReportCommands::ShowView(ClassWindow& frame, int command)
{
    const ClassViewRegistry& views = ClassViewRegistry::Installed();
    const ClassView* view = views.ForCommand(command);
    // A command without a registered view leaves the window as it is.
    if (!view)
        return;
    frame.ShowClassView(*view);
}

CGBReportKindPane* ReportCommands::ReportInFront(const ClassWindow& frame)
{
    if (!frame.Document() || frame.CurrentView() != VIEW_OTHER)
        return nullptr;
    // VIEW_OTHER can hold views that are not reports. The cast gives null for those, which callers
    // treat the same as no report in front.
    return dynamic_cast<CGBReportKindPane*>(frame.View(VIEW_OTHER));
}

std::optional<ReportCommands::Shown> ReportCommands::ReportShown(const ClassWindow& frame)
{
    const CGBReportKindPane* pane = ReportInFront(frame);
    if (!pane)
        return std::nullopt;
    // The request is copied but the kind is only pointed to, so later changes in the pane do not
    // reach the caller's request.
    return Shown{&pane->Kind(), pane->Request()};
}

void ReportCommands::PrintBody()
{
    m_frame.PrintGrid();
}

// Prints category 1, the summary. Both callers hold a GridPrintRun around the call, and the
// columns are counted only after the summary is shown, so that they are the summary's and not
// those of the grid shown before.
void ReportCommands::PrintSummary()
{
    m_frame.Document()->m_rebuildPanes = 1;
    m_frame.ShowView(VIEW_GRID);
    m_frame.ShowCategory(1);
    CGBDialogPrintNamesNumbers names(&m_frame);
    DialogRunner::Exec(names);
    m_frame.PrintOptions().idNumbers = names.Choice() == 1;
    m_frame.PrintOptions().columns = m_frame.BodyColumns();
    PrintBody();
}

// The category number is used in two countings: it indexes m_categories directly, but the window
// is one ahead because of the summary. Category 2 measures m_categories[2] and shows window
// category 3.
void ReportCommands::PrintCategory(int category, int columns)
{
    CGDoc& doc = *m_frame.Document();
    doc.SubjectInFront()->m_categories[std::size_t(category)]->CalcPrintWidth();
    doc.m_rebuildPanes = 1;
    m_frame.ShowCategory(category + 1);
    m_frame.PrintOptions().columns = columns;
    PrintBody();
}

void ReportCommands::OnPrintGradeSummary()
{
    // The run is a named object so that it lasts until the printing below has ended; an unnamed
    // temporary would be gone before PrintSummary starts.
    const GridPrintRun run(m_frame);
    PrintSummary();
}

void ReportCommands::OnPrintAssignmentCategories()
{
    // Asked before the GridPrintRun is made, so Cancel leaves the window and its print options
    // untouched.
    CGBDialogPrintCategories dialog(PrintCategoriesChoice::FromSubject(m_frame.Document()->SubjectInFront()), &m_frame);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    const PrintCategoriesChoice choice = dialog.Result();
    const GridPrintRun run(m_frame);
    m_frame.PrintOptions().allColumns = choice.printEmptyColumns;
    m_frame.PrintOptions().idNumbers = choice.printNumbers;
    m_frame.ShowView(VIEW_GRID);
    for (std::size_t j = 0; j < choice.rows.size(); ++j) {
        // Row 0 is category 1. A third row with 7 assignments prints as PrintCategory(3, 7); when
        // empty columns are wanted the count passed is 0 and allColumns, set above, speaks for the
        // width.
        if (choice.rows[j].print)
            PrintCategory(int(j) + 1, choice.printEmptyColumns ? 0 : choice.rows[j].assignments);
    }
}

void ReportCommands::OnPrintGrid()
{
    // The empty grid is drawn by the printer over the first category's rows: no category
    // is added to the class, so nothing of it can be saved.
    const GridPrintRun run(m_frame);
    run.OfferLandscape();
    m_frame.Document()->m_rebuildPanes = 1;
    m_frame.ShowView(VIEW_GRID);
    // Window category 2 is the first real one. The command is enabled only when the class has a
    // real category, so it exists.
    m_frame.ShowCategory(2);
    m_frame.PrintOptions().emptyGrid = true;
    m_frame.PrintOptions().allColumns = true;
    m_frame.PrintOptions().columns = kEmptyGridColumns;
    PrintBody();
    // PrintSummary and PrintCategory do not set these two options themselves, so they are cleared
    // here, and the window goes back to the summary.
    m_frame.PrintOptions().emptyGrid = false;
    m_frame.PrintOptions().allColumns = false;
    m_frame.Document()->m_rebuildPanes = 1;
    m_frame.ShowCategory(1);
}

void ReportCommands::OnPrintGradebook()
{
    const PrintCategoriesChoice choice = PrintCategoriesChoice::FromSubject(m_frame.Document()->SubjectInFront());
    // Uses the same test as the loop below, so steps and printed grids agree: with 3 of 5
    // categories holding assignments there are 4 steps, the extra one for the summary.
    const auto categories = std::count_if(
        choice.rows.begin(), choice.rows.end(), [](const auto& row) { return row.assignments > 0; });
    // The summary and the categories print under a progress window the teacher can stop,
    // a step a grid; it comes up once the print dialog is answered.
    CancelableProgress progress(kPrintingGradebook);
    const GridPrintRun run(m_frame, progress, int(categories) + 1);
    m_frame.PrintOptions().emptyGrid = false;
    m_frame.PrintOptions().allColumns = false;
    run.OfferLandscape();
    PrintSummary();
    // The stop is looked at between grids: a category already started is finished, and the ones
    // after it are skipped.
    for (std::size_t i = 0; i < choice.rows.size() && !progress.Stopped(); ++i) {
        if (choice.rows[i].assignments > 0)
            PrintCategory(int(i) + 1, choice.rows[i].assignments);
    }
}

void ReportCommands::OnPrintStudentInformation()
{
    CGBDialogPrintStudentInfo dialog(&m_frame);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    const CGDoc& doc = *m_frame.Document();
    const bool selectedOnly = dialog.Choice() == 0;
    const int student = doc.m_currentStudent;
    // Only the single sheet needs a current student, so the range is tested after the dialog and
    // only for that choice. An index equal to the student count is already outside.
    if (selectedOnly && (student < 0 || student >= doc.m_studentCount)) {
        Warn(kSelectStudent);
        return;
    }
    // The sheet of every student is laid out and printed under a progress window the
    // teacher can stop; one student's sheet needs none.
    const ReportKind& kind = StudentInfoSheet::Kind();
    const ReportFont font = CGBReportKindPane::FontFor(kind);
    QPrinter& printer = m_frame.Printer();
    std::optional<CancelableProgress> progress;
    if (!selectedOnly)
        progress.emplace(kPrintingStudentInformation);
    // Null for a single sheet; the request and the printer are given the same pointer, so one
    // Cancel serves both layout and printing.
    JobProgress* steps = progress ? &*progress : nullptr;
    ReportRequest request = WindowRequest(m_frame, kind);
    // Replaces whatever student WindowRequest took from the window, so the dialog's choice
    // decides.
    request.student = selectedOnly ? student : ReportRequest::kAllStudents;
    request.progress = steps;
    const ReportLayout sheet = kind.layout(request, FontMeasurer(font.font), ReportPrinter::MetricsFor(printer));
    // Stopping during the layout ends here, before a print dialog appears.
    if (steps && steps->Stopped())
        return;
    if (progress)
        progress->Hide(); // the print dialog comes before the pages
    ReportPrinter::Print(printer, sheet, font, {.parent = &m_frame, .progress = steps});
}

void ReportCommands::OnPrintClass()
{
    CGBReportKindPane* pane = ReportInFront();
    if (!pane)
        return;
    // The cutoff is asked first because the run below takes the pane's request, read only after
    // this dialog.
    pane->AskCutoff(&m_frame);
    const std::optional<std::vector<bool>> chosen = ChooseStudents();
    // Cancel and a choice of nobody end alike, before a progress window is opened.
    if (!chosen || std::count(chosen->begin(), chosen->end(), true) == 0)
        return;
    // Who receives the report is decided first, under the progress window; the reports are
    // then laid out and printed one by one as the printer takes them.
    CancelableProgress progress(kPrintingReports);
    StudentReportRun run(*m_frame.Document(), {&pane->Kind()}, *chosen, pane->Request());
    if (!run.Decide(&progress))
        return;
    progress.Hide(); // the print dialog comes before the pages
    const StudentReportResults decided = run.Decided();
    // Messages known from the decision come before the print dialog; the refusals are told once
    // printing has returned.
    if (!decided.WithoutAverage().isEmpty())
        Warn(CutoffNotice::WithoutAverageMessage(decided.WithoutAverage()));
    if (const QString nobody = run.NobodyReachedMessage(); !nobody.isEmpty())
        Warn(nobody);
    StudentReportPrint(m_frame.Printer(), pane->Font()).Print(run, {.parent = &m_frame}, &progress);
    if (!decided.RefusalMessage().isEmpty())
        Warn(decided.RefusalMessage());
}

std::optional<std::vector<bool>> ReportCommands::ChooseStudents()
{
    QStringList names;
    // A missing record still adds an empty name. The selection is matched to the students by
    // position, and leaving one out would shift everyone after it.
    for (const auto& student : m_frame.Document()->m_students)
        names << (student ? student->NameUnmarked() : QString());
    CGBDialogPrintAllSelect dialog(names, &m_frame);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.Selected();
}

void ReportCommands::OnPrintAssignmentInformation()
{
    CGDoc& doc = *m_frame.Document();
    Profile* profile = AppState::Global().profile;
    AppState::Global().ReadProfileAfresh();
    CGBAssignInfoSelector items(profile ? AssignmentInfoReport::ReadItems(*profile) : AssignmentInfoReport::kAllItems, &m_frame);
    if (DialogRunner::Exec(items) != QDialog::Accepted)
        return;
    // Saved as soon as the first dialog is accepted, so the items are remembered even if the
    // category dialog is then cancelled.
    if (profile)
        AssignmentInfoReport::WriteItems(*profile, items.Items());
    QStringList names;
    for (int k = 1; k <= doc.SubjectInFront()->m_categoryCount; ++k)
        names << doc.SubjectInFront()->Category(k)->GetName();
    CGBPrintAssignmentInformation categories(names, &m_frame);
    if (DialogRunner::Exec(categories) != QDialog::Accepted)
        return;
    // Every chosen category's report, one after the other in one job.
    const ReportKind& kind = AssignmentInfoReport::Kind();
    const ReportFont font = CGBReportKindPane::FontFor(kind);
    QPrinter& printer = m_frame.Printer();
    ReportRequest request = WindowRequest(m_frame, kind);
    request.items = items.Items();
    std::vector<ReportLayout> layouts;
    const std::vector<bool> chosen = categories.Selected();
    for (std::size_t k = 0; k < chosen.size(); ++k) {
        if (!chosen[k])
            continue;
        // The flags start at 0 and categories at 1: flags true, false, true lay out categories 1
        // and 3. One request is reused, with only its category changing.
        request.category = int(k) + 1;
        layouts.push_back(kind.layout(request, FontMeasurer(font.font), ReportPrinter::MetricsFor(printer)));
    }
    // With no category chosen there is no page to print, so no print job is begun.
    if (layouts.empty())
        return;
    ReportPrinter::Print(printer, layouts, font, {.parent = &m_frame});
}

// Three dialogs run in turn, for reports, students and subjects, and Cancel in any of them ends
// the command before anything is calculated.
void ReportCommands::OnPrintCollatedReports()
{
    CGDoc& doc = *m_frame.Document();
    CGBPrintCollatedReports reports(CollatedReports::Offered(), &m_frame);
    if (DialogRunner::Exec(reports) != QDialog::Accepted)
        return;
    const std::vector<const ReportKind*> kinds = reports.Chosen();

    const std::optional<std::vector<bool>> students = ChooseStudents();
    if (!students)
        return;

    CGBDialogSelectSubjects subjectChoice(SubjectSelection::Names(doc), SubjectSelection::Of(doc), &m_frame);
    if (DialogRunner::Exec(subjectChoice) != QDialog::Accepted)
        return;
    SubjectSelection::Apply(doc, subjectChoice.Selected());

    // Tested only after the subjects are applied, so that choice stays in the document even when
    // no report or student was picked.
    if (kinds.empty() || std::count(students->begin(), students->end(), true) == 0)
        return;
    // Comes after the new subject selection is applied and before the run is built from the
    // document.
    doc.CalculateAllSubjects();
    CancelableProgress progress(kPrintingReports);
    StudentReportRun run(doc, kinds, *students,
        ReportRequest::For(doc, ReportRequest::SubjectIndex(doc, doc.SubjectInFront()), AppState::Global()));
    if (!run.Decide(&progress))
        return;
    progress.Hide(); // the print dialog comes before the pages
    // No font is passed: the run may mix several kinds, and there is no single pane whose font
    // would fit them all, as there is in OnPrintClass.
    StudentReportPrint(m_frame.Printer(), std::nullopt).Print(run, {.parent = &m_frame}, &progress);
    if (const QString refused = run.Decided().RefusalMessage(); !refused.isEmpty())
        Warn(refused);
}
