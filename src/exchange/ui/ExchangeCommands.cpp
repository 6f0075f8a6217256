/*
 * Connects the export commands of a class window to the code that builds the files, and registers
 * the import commands beside them. Each handler settles its choices, takes an ExportClass from the
 * document and ends in SaveExport, which asks for a file name, builds the bytes and writes them.
 * Exports that show computed grades go through GradedClass, which calculates first; the others use
 * Class. The handlers use the document without checking it, so they depend on the enabled rules
 * set in the constructor.
 */
#include "exchange/ui/ExchangeCommands.h"

#include "document/CGDoc.h"
#include "exchange/DailyAttendanceExport.h"
#include "exchange/ExportClass.h"
#include "exchange/ExportFileNames.h"
#include "exchange/GradeSummaryExport.h"
#include "exchange/PartnerSummaryExport.h"
#include "exchange/RosterExport.h"
#include "exchange/SummaryWebPage.h"
#include "exchange/ui/CGBExportCategories.h"
#include "grid/ui/ClassCommandRules.h"
#include "model/FormatHelpers.h"
#include "platform/AppState.h"
#include "platform/AtomicFile.h"
#include "platform/Prompt.h"
#include "records/CGBAttendanceCategory.h"
#include "reports/ReportGrades.h"
#include "reports/ui/CGBDialogPrintCategories.h"
#include "reports/ui/CGBDialogPrintNamesNumbers.h"
#include "resources/CommandIds.h"
#include "shell/ClassWindow.h"
#include "shell/DialogRunner.h"
#include "shell/ShellTexts.h"

#include <algorithm>

#include <QDir>

namespace {

const QString kSpreadsheetFilter = QStringLiteral("Spreadsheet File (*.csv)");
const QString kStudentInformationFilter = QStringLiteral("Student Information (*.csv)");
const QString kWebPageFilter = QStringLiteral("Web Page File (*.html)");

// An export that needs nothing but the class: its default name, filter and bytes, and
// whether it writes the subjects' grades.
struct ClassExport {
    int id;
    // Refers to one of the filter texts above, which must live as long as the table.
    const QString& filter;
    QString (*name)(const ExportClass&);
    QByteArray (*bytes)(const ExportClass&);
    bool grades;
};

// A new export of this kind needs only an entry here, as the constructor makes a command of each
// one. Set the last value when the bytes contain computed grades, or the file may hold outdated
// ones.
const ClassExport kClassExports[] = {
    { ID_EXPORT_STUDENT_DATA, kStudentInformationFilter, &ExportFileNames::Roster, &RosterExport::Roster, false },
    { ID_EXPORT_HANDHELD_STUDENT_LIST, kStudentInformationFilter, &ExportFileNames::HandheldStudentList,
        &RosterExport::HandheldStudentList, false },
    { ID_EXPORT_MAILING_LABELS, kStudentInformationFilter, &ExportFileNames::MailingLabels,
        &RosterExport::MailingLabels, false },
    { ID_EXPORT_OXLANE_SUMMARY, kSpreadsheetFilter, &ExportFileNames::PartnerClassSummary,
        &PartnerSummaryExport::ClassSummary, true },
};

StudentField FieldOf(int namesOrNumbers)
{
    // Every value other than 1 counts as names.
    return namesOrNumbers == 1 ? StudentField::IdNumbers : StudentField::Names;
}

} // namespace

ExchangeCommands::ExchangeCommands(ClassWindow& frame)
    : m_frame(frame)
    , m_imports(frame)
{
    SetRows(m_imports.Rows());
    const auto open = ClassCommandRules::ClassOpen(frame);
    const auto subject = ClassCommandRules::SubjectShown(frame);
    // Looked up again at each call, because the document and its attendance can change while the
    // command stays registered.
    const auto attendance = [&frame] { return frame.Document() && frame.Document()->m_attendance.setUp != 0; };
    for (const ClassExport& exported : kClassExports) {
        // The handler keeps a reference to the table entry, which stays valid after the
        // constructor because the table is static.
        Set({.id = exported.id,
            .run =
                [this, &exported] {
                    const ExportClass cls = exported.grades ? GradedClass() : Class();
                    // The inner function refers to the local cls, which works because SaveExport
                    // calls it before it returns and doesn't keep it.
                    SaveExport(exported.name(cls), exported.filter, [&] { return exported.bytes(cls); });
                },
            .enabled = open});
    }
    SetRows({
        {.id = ID_EXPORT_SUMMARY, .run = [this] { OnExportSummary(); }, .enabled = subject},
        {.id = ID_EXPORT_ASSIGNMENT_CATEGORY,
            .run = [this] { OnExportAssignmentCategory(); },
            .enabled = subject},
        {.id = ID_EXPORT_HANDHELD_ASSIGNMENTS,
            .run = [this] { OnExportHandheldAssignments(); },
            .enabled = subject},
        {.id = ID_EXPORT_OXLANE_STUDENT_SUMMARY,
            .run = [this] { OnExportOxlaneStudentSummary(); },
            .enabled = open},
        {.id = ID_EXPORT_DAILY_ATTENDANCE,
            .run = [this] { OnExportDailyAttendance(); },
            .enabled = attendance},
        {.id = ID_FILE_SAVE_SUMMARY_AS_WEB_PAGE,
            .run = [this] { OnFileSaveSummaryAsWebPage(); },
            .enabled = subject},
    });
}

QString ExchangeCommands::WriteFailureText(const QString& path, const QString& reason)
{
    // Both texts are filled in by one call, so a "%2" inside the path is left alone and not taken
    // for the place of the reason.
    return QStringLiteral("The file \"%1\" could not be written.\n\n%2")
        .arg(QDir::toNativeSeparators(path), reason);
}

ExportClass ExchangeCommands::Class() const
{
    // Needs an open document; the subject in front becomes the current subject of the export.
    CGDoc& doc = *m_frame.Document();
    return ExportClass::Of(doc, doc.SubjectInFront());
}

ExportClass ExchangeCommands::GradedClass() const
{
    // Comes before Class so that the exported data is taken from freshly calculated grades, with
    // missing assignments treated as the program's setting says.
    ReportGrades::Calculate(*m_frame.Document(), AppState::Global().excuseMissingAssignments);
    return Class();
}

int ExchangeCommands::CurrentCell() const
{
    return m_frame.Cursor().cell;
}

void ExchangeCommands::SaveExport(const QString& defaultName, const QString& filter,
    const std::function<QByteArray()>& bytes, const QString& suffix)
{
    // Without a prompt there is no way to ask for a name, and the export ends without a file.
    Prompt* prompt = AppState::Global().prompt;
    if (!prompt)
        return;
    Prompt::FileRequest request;
    request.save = true;
    request.title = QStringLiteral("Save As");
    request.filter = filter;
    request.defaultName = defaultName;
    request.defaultSuffix = suffix;
    const std::optional<QString> path = prompt->AskFileName(request);
    if (!path)
        return;
    QString error;
    // The bytes are built only now, so a cancelled file dialog costs no work. Success is silent; a
    // failure is shown with the path and the reason.
    if (!AtomicFile::Write(*path, bytes(), &error))
        prompt->Inform(ShellTexts::kProgramTitle, WriteFailureText(*path, error), Prompt::Icon::Error);
}

// Shared by the two summary exports, which differ only in name, filter, content and suffix. The
// suffix goes to the file dialog as its default.
void ExchangeCommands::SaveSummary(QString (*name)(const ExportClass&), const QString& filter,
    QByteArray (*bytes)(const ExportClass&, StudentField), const QString& suffix)
{
    CGBDialogPrintNamesNumbers dialog(&m_frame);
    DialogRunner::Exec(dialog);
    const StudentField field = FieldOf(dialog.Choice());
    // One calculated class serves both the file name and the content.
    const ExportClass cls = GradedClass();
    SaveExport(name(cls), filter, [&] { return bytes(cls, field); }, suffix);
}

void ExchangeCommands::OnExportSummary()
{
    SaveSummary(&ExportFileNames::Summary, kSpreadsheetFilter, &GradeSummaryExport::SummaryCsv, QStringLiteral("csv"));
}

void ExchangeCommands::OnFileSaveSummaryAsWebPage()
{
    SaveSummary(&ExportFileNames::SummaryWebPage, kWebPageFilter, &SummaryWebPage::Bytes, QStringLiteral("html"));
}

void ExchangeCommands::OnExportAssignmentCategory()
{
    CGBDialogPrintCategories dialog(PrintCategoriesChoice::FromSubject(m_frame.Document()->SubjectInFront()), &m_frame);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    const PrintCategoriesChoice choice = dialog.Result();
    const StudentField field = choice.printNumbers ? StudentField::IdNumbers : StudentField::Names;
    const ExportClass cls = Class();
    const QString school = AppState::Global().schoolName;
    for (std::size_t i = 0; i < choice.rows.size(); ++i) {
        // The rows count from 0 and the categories from 1, so row 0 exports category 1.
        const int category = int(i) + 1;
        // Each checked category asks for a file of its own. Cancelling one skips just that file,
        // since SaveExport reports nothing back and the loop goes on.
        if (choice.rows[i].print) {
            SaveExport(ExportFileNames::Category(cls, category), kSpreadsheetFilter,
                [&] { return GradeSummaryExport::CategoryCsv(cls, category, field, school); });
        }
    }
}

void ExchangeCommands::OnExportHandheldAssignments()
{
    CGBExportCategories dialog(PrintCategoriesChoice::FromSubject(m_frame.Document()->SubjectInFront()), &m_frame);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    const std::vector<bool> flags = dialog.ExportFlags();
    const ExportClass cls = Class();
    for (std::size_t i = 0; i < flags.size(); ++i) {
        // Category numbers start at 1 here as well, so flag 0 stands for category 1.
        const int category = int(i) + 1;
        if (flags[i]) {
            SaveExport(ExportFileNames::HandheldAssignments(cls, category), kSpreadsheetFilter,
                [&] { return RosterExport::HandheldAssignments(cls, category); });
        }
    }
}

void ExchangeCommands::OnExportOxlaneStudentSummary()
{
    // A cursor without a cell ends the command without a message, before its row is used.
    if (CurrentCell() <= 0)
        return;
    const int row = m_frame.Cursor().row;
    // The row was read before the calculation and picks the student for both the file name and the
    // content.
    const ExportClass cls = GradedClass();
    SaveExport(ExportFileNames::PartnerStudentSummary(cls, row), kSpreadsheetFilter,
        [&] { return PartnerSummaryExport::StudentSummary(cls, row); });
}

void ExchangeCommands::OnExportDailyAttendance()
{
    const ClassWindow::GridCursor cursor = m_frame.Cursor();
    // Null when the cursor is in no category or in one that isn't attendance; both cases lead to
    // the message below.
    const auto* month = dynamic_cast<const CGBAttendanceCategory*>(cursor.category);
    // A day needs an attendance month and a cell above 0. A negative column is raised to 0 and so
    // means the first day column.
    const CGBAttendanceCellRecord* day
        = month && cursor.cell > 0 ? month->DayColumn(std::max(0, cursor.column)) : nullptr;
    Prompt* prompt = AppState::Global().prompt;
    // Covers every way of having no day, including a column for which DayColumn gives none.
    if (!day) {
        if (prompt)
            prompt->Inform(
                DailyAttendanceExport::kTitle, DailyAttendanceExport::kSelectDayText, Prompt::Icon::Warning);
        return;
    }
    // The same date text and teacher name go into the file name and the content, so the two agree.
    const QString longDate = FormatLongDate(day->m_date);
    const QString teacher = AppState::Global().teacherName;
    const ExportClass cls = Class();
    SaveExport(ExportFileNames::DailyAttendance(cls, teacher, longDate), kSpreadsheetFilter,
        [&] { return DailyAttendanceExport::Csv(cls, longDate, teacher); });
}
