#include "reports/ui/ReportCommands.h"

#include "document/CGDoc.h"
#include "document/ui/InfoCommands.h"
#include "grid/ui/CChildFrame.h"
#include "grid/ui/CGBCellPane.h"
#include "grid/ui/CGBSplit.h"
#include "grid/ui/ClassViewRegistry.h"
#include "grid/ui/ContextBarButtons.h"
#include "grid/ui/GridPrintRun.h"
#include "model/CGBCategory.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "platform/Prompt.h"
#include "reports/PrintCategoriesChoice.h"
#include "reports/ReportHeader.h"
#include "reports/StudentInfoSheet.h"
#include "reports/ui/CGBAssignmentReportPane.h"
#include "reports/ui/CGBDialogPrintCategories.h"
#include "reports/ui/CGBDialogPrintNamesNumbers.h"
#include "reports/ui/CGBDialogPrintStudentInfo.h"
#include "reports/ui/ReportPrinter.h"
#include "resources/CommandIds.h"
#include "shell/CGApp.h"
#include "shell/CMainFrame.h"
#include "shell/CancelableProgress.h"
#include "shell/DialogRunner.h"
#include "shell/ProgramPrinter.h"
#include "shell/ShellTexts.h"

#include <QPrinter>
#include <QSignalBlocker>
#include <QTabBar>

#include <algorithm>
#include <optional>

namespace {

constexpr int kEmptyGridColumns = 15;

const QString kSelectStudent = QStringLiteral("Please select a student.");
const QString kPrintingStudentInformation = QStringLiteral("Printing Student Information");

void Warn(const QString& text)
{
    if (Prompt* prompt = AppState::Global().prompt)
        prompt->Inform(ShellTexts::kProgramTitle, text, Prompt::Icon::Warning);
}

void SelectTab(const CChildFrame& frame, int index)
{
    const QSignalBlocker block(frame.CategoryTabs());
    frame.CategoryTabs()->setCurrentIndex(index);
}

} // namespace

ReportCommands::ReportCommands(CChildFrame& frame)
    : m_frame(frame)
{
    const auto open = [&frame] { return frame.Document() != nullptr; };
    const auto categories = [&frame] { return CChildFrame::RealCategoryCount(frame.Document()) > 0; };
    const auto assignmentReport = [this] { return AssignmentReportInFront() != nullptr; };
    const auto onReport = [this](void (CGBAssignmentReportPane::*change)()) {
        return [this, change] {
            if (CGBAssignmentReportPane* pane = AssignmentReportInFront())
                (pane->*change)();
        };
    };
    SetRows({
        {.id = ID_ASSIGNMENT_REPORT, .run = [this] { OnAssignmentReport(); }, .enabled = open},
        {.id = ID_ASSIGNMENT_INFO,
            .run =
                [this, &frame] {
                    if (frame.Document()->m_currentCategory == 1)
                        OnClassStatistics();
                    else
                        InfoCommands::ShowAssignmentInformation(frame);
                },
            .enabled = open},
        {.id = ID_SUBJECT_REPORT},
        {.id = ID_PROFICIENCY_REPORT},
        {.id = ID_DEFICIENCY_REPORT},
        {.id = IDC_USE_STUDENT_NUMBERS,
            .run = onReport(&CGBAssignmentReportPane::ToggleStudentNumbers),
            .enabled = assignmentReport,
            .text =
                [this] {
                    const CGBAssignmentReportPane* pane = AssignmentReportInFront();
                    return pane && pane->Options().showNumbers ? QStringLiteral("Use Student Names")
                                                               : QStringLiteral("Use Student Numbers");
                }},
        {.id = IDC_SORT_REPORT, .run = onReport(&CGBAssignmentReportPane::SortByNameOrNumber), .enabled = assignmentReport},
        {.id = IDC_RANK_REPORT, .run = onReport(&CGBAssignmentReportPane::RankByScore), .enabled = assignmentReport},
        {.id = ID_PRINT_GRADE_SUMMARY, .run = [this] { OnPrintGradeSummary(); }, .enabled = open},
        {.id = ID_PRINT_ASSIGNMENT_CATEGORIES, .run = [this] { OnPrintAssignmentCategories(); }, .enabled = categories},
        {.id = ID_PRINT_GRID, .run = [this] { OnPrintGrid(); }, .enabled = categories},
        {.id = ID_PRINT_GRADEBOOK, .run = [this] { OnPrintGradebook(); }, .enabled = open},
        {.id = ID_PRINT_STUDENT_INFORMATION, .run = [this] { OnPrintStudentInformation(); }, .enabled = open},
    });
}

AssignmentReportOptions ReportCommands::ChosenAssignment(const CChildFrame& frame)
{
    AssignmentReportOptions options;
    options.category = frame.Document()->m_currentCategory - 1;
    options.excuseMissing = AppState::Global().excuseMissingAssignments;
    const CGBCellPane* pane = frame.Split()->ActivePane();
    if (pane && pane->CurrentCell() > 0 && pane->Columns() > 0)
        options.column = (pane->CurrentCell() - 1) % pane->Columns();
    return options;
}

bool ReportCommands::AssignmentChosen() const
{
    const CGDoc& doc = *m_frame.Document();
    const int mode = m_frame.MainFrame() ? m_frame.MainFrame()->DisplayMode() : m_frame.CurrentView();
    const CGBCellPane* pane = m_frame.Split()->ActivePane();
    const bool refused = pane ? pane == m_frame.Split()->NamePane() || (mode == VIEW_GRID && doc.m_currentCategory == 1)
                              : mode > 0;
    if (!refused && AssignmentReport(doc, ChosenAssignment(m_frame)).IsValid())
        return true;
    Warn(AssignmentReport::kSelectAssignment);
    // A tab strip always has a tab chosen: the one of the category shown.
    SelectTab(m_frame, doc.m_currentCategory - 1);
    return false;
}

void ReportCommands::OnAssignmentReport()
{
    if (AssignmentChosen())
        ShowView(ID_ASSIGNMENT_REPORT);
}

void ReportCommands::OnClassStatistics()
{
    ShowView(ID_ASSIGNMENT_INFO);
}

void ReportCommands::ShowView(int command)
{
    const ClassViewRegistry& views = ClassViewRegistry::Installed();
    const ClassView* view = views.ForCommand(command);
    if (!view)
        return;
    m_frame.ShowClassView(*view);
    // A report with a tab shows its tab chosen, however it was asked for.
    const CGDoc& doc = *m_frame.Document();
    const std::vector<const ClassView*> tabs = views.ReportTabs(doc);
    const auto tab = std::find(tabs.begin(), tabs.end(), view);
    if (tab != tabs.end())
        SelectTab(m_frame, CChildFrame::RealCategoryCount(&doc) + 1 + int(tab - tabs.begin()));
}

CGBAssignmentReportPane* ReportCommands::AssignmentReportInFront() const
{
    if (m_frame.CurrentView() != VIEW_OTHER)
        return nullptr;
    return dynamic_cast<CGBAssignmentReportPane*>(m_frame.View(VIEW_OTHER));
}

void ReportCommands::PrintBody()
{
    if (CGBCellPane* body = m_frame.Split()->Body())
        body->Run(ID_FILE_PRINT);
}

void ReportCommands::PrintSummary()
{
    m_frame.Document()->m_rebuildPanes = 1;
    m_frame.ShowView(VIEW_GRID);
    m_frame.ShowCategory(1);
    CGBDialogPrintNamesNumbers names(&m_frame);
    DialogRunner::Exec(names);
    m_frame.m_printIdNumbers = names.Choice() == 1;
    m_frame.m_printColumns = m_frame.Split()->Body()->Columns();
    PrintBody();
}

void ReportCommands::PrintCategory(int category, int columns)
{
    CGDoc& doc = *m_frame.Document();
    doc.m_pCurrentSubject->m_categories[std::size_t(category)]->CalcPrintWidth();
    doc.m_rebuildPanes = 1;
    m_frame.ShowCategory(category + 1);
    m_frame.m_printColumns = columns;
    PrintBody();
}

void ReportCommands::OnPrintGradeSummary()
{
    const GridPrintRun run(m_frame);
    PrintSummary();
}

void ReportCommands::OnPrintAssignmentCategories()
{
    CGBDialogPrintCategories dialog(PrintCategoriesChoice::FromClass(*m_frame.Document()), &m_frame);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    const PrintCategoriesChoice choice = dialog.Result();
    const GridPrintRun run(m_frame);
    m_frame.m_printAllColumns = choice.printEmptyColumns;
    m_frame.m_printIdNumbers = choice.printNumbers;
    m_frame.ShowView(VIEW_GRID);
    for (std::size_t j = 0; j < choice.rows.size(); ++j) {
        if (choice.rows[j].print)
            PrintCategory(int(j) + 1, choice.printEmptyColumns ? 0 : choice.rows[j].assignments);
    }
}

void ReportCommands::OnPrintGrid()
{
    // The empty grid is drawn by the printer over the first category's rows: no category
    // is added to the class, so nothing of it can be saved.
    const GridPrintRun run(m_frame);
    GridPrintRun::OfferLandscape();
    m_frame.Document()->m_rebuildPanes = 1;
    m_frame.ShowView(VIEW_GRID);
    m_frame.ShowCategory(2);
    m_frame.m_printEmptyGrid = true;
    m_frame.m_printAllColumns = true;
    m_frame.m_printColumns = kEmptyGridColumns;
    PrintBody();
    m_frame.m_printEmptyGrid = false;
    m_frame.m_printAllColumns = false;
    m_frame.Document()->m_rebuildPanes = 1;
    m_frame.ShowCategory(1);
    SelectTab(m_frame, 0);
}

void ReportCommands::OnPrintGradebook()
{
    const GridPrintRun run(m_frame);
    m_frame.m_printEmptyGrid = false;
    m_frame.m_printAllColumns = false;
    GridPrintRun::OfferLandscape();
    PrintSummary();
    const PrintCategoriesChoice choice = PrintCategoriesChoice::FromClass(*m_frame.Document());
    for (std::size_t i = 0; i < choice.rows.size(); ++i) {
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
    if (selectedOnly && (student < 0 || student >= doc.m_studentCount)) {
        Warn(kSelectStudent);
        return;
    }
    // The sheet of every student is laid out and printed under a progress window the
    // teacher can stop; one student's sheet needs none.
    const ReportFont font = ReportFont::FromProfile(AppState::Global().profile);
    QPrinter& printer = ProgramPrinter::Get();
    std::optional<CancelableProgress> progress;
    if (!selectedOnly)
        progress.emplace(kPrintingStudentInformation);
    JobProgress* steps = progress ? &*progress : nullptr;
    const ReportLayout sheet = StudentInfoSheet::Layout(doc, selectedOnly, student, ReportHeader::FromClass(doc),
        FontMeasurer(font.font), ReportPrinter::MetricsFor(printer), steps);
    if (steps && steps->Stopped())
        return;
    if (progress)
        progress->Hide(); // the print dialog comes before the pages
    ReportPrinter::Print(printer, sheet, font, {.parent = &m_frame, .progress = steps});
}
