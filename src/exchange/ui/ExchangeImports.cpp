/*
 * Runs the import commands: a handler gathers its choices into an ImportOptions, reads a file into
 * records through OpenFile, has an importer turn both into a plan and hands that plan to Apply,
 * which changes the class and refreshes the window. Cancelling the choice of subject, category,
 * class numbers or file ends the command before a plan is made. The handlers use the window's
 * document without testing it, so they depend on the enabled conditions set in Rows.
 */
#include "exchange/ui/ExchangeImports.h"

#include "document/CGDoc.h"
#include "document/ui/CGBAssignmentInfoPane.h"
#include "exchange/ImportOptions.h"
#include "exchange/ImportPrompt.h"
#include "exchange/PartnerRosterImport.h"
#include "exchange/ResponseImport.h"
#include "exchange/StudentInfoImport.h"
#include "exchange/StudentListImport.h"
#include "exchange/ui/CGBDialogImportAssignment.h"
#include "exchange/ui/CGBDialogImportStudentsError.h"
#include "exchange/ui/CGBDialogImportTVUSDStudents.h"
#include "grid/ui/ClassCommandRules.h"
#include "model/CGBCategory.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "platform/Prompt.h"
#include "reports/ReportRequest.h"
#include "resources/CommandIds.h"
#include "shell/ClassWindow.h"
#include "shell/ContextBarTable.h"
#include "shell/DialogRunner.h"
#include "shell/ShellTexts.h"

#include <QDir>
#include <QFile>

namespace {

const QString kNamesFilter = QStringLiteral("Data Files (*.csv *.txt)");
const QString kPartnerFilter = QStringLiteral("Oxlane Data File (*.csv)");
const QString kDistrictFilter = QStringLiteral("TVUSD Data File (*.txt)");
const QString kLessonFilter = QStringLiteral("Assignment File (*.csv)");
const QString kCsvFilter = QStringLiteral(".csv File (*.csv)");

// A null category still adds an empty name, because ChooseCategory turns a list position back into
// a category number by adding 1, and a skipped entry would shift the later ones.
QStringList CategoryNames(const CGBSubject& subject)
{
    QStringList names;
    for (int k = 1; k <= subject.m_categoryCount; ++k)
        names.append(subject.Category(k) ? subject.Category(k)->GetName() : QString());
    return names;
}

} // namespace

ExchangeImports::ExchangeImports(ClassWindow& frame)
    : m_frame(frame)
{
}

std::vector<CommandSet::Row> ExchangeImports::Rows()
{
    ClassWindow& frame = m_frame;
    const auto open = ClassCommandRules::ClassOpen(frame);
    const auto subject = ClassCommandRules::SubjectShown(frame);
    // The lesson import asks for its subject itself, so a class with a subject list that is not
    // empty is enough. The Vottaro and score imports dereference the subject in front and
    // therefore use SubjectShown.
    const auto anySubject = [&frame] { return frame.Document() && !frame.Document()->m_subjects.empty(); };
    return {
        {.id = ID_IMPORT_STUDENT_NAMES, .run = [this] { OnImportStudentNames(); }, .enabled = open},
        {.id = ID_IMPORT_STUDENT_INFORMATION, .run = [this] { OnImportStudentInformation(); }, .enabled = open},
        {.id = ID_IMPORT_OXLANE, .run = [this] { OnImportPartnerRoster(); }, .enabled = open},
        {.id = ID_IMPORT_TVUSD_STUDENTS, .run = [this] { OnImportDistrictStudents(); }, .enabled = open},
        {.id = ID_IMPORT_LESSON, .run = [this] { OnImportLesson(); }, .enabled = anySubject},
        {.id = ID_IMPORT_VOTTARO, .run = [this] { OnImportVottaro(); }, .enabled = subject},
        {.id = ID_IMPORT_SCORES_ADD,
            .run = [this] { OnImportScores(ScoreImport::Mode::Add); },
            .enabled = subject},
        {.id = ID_IMPORT_SCORES_OVERWRITE,
            .run = [this] { OnImportScores(ScoreImport::Mode::Overwrite); },
            .enabled = subject},
    };
}

QString ExchangeImports::ReadFailureText(const QString& path, const QString& reason)
{
    // Both arguments go into one arg call, which replaces them in a single pass; chained calls
    // would also replace a %2 that happened to be in the path.
    return QStringLiteral("The file \"%1\" could not be read.\n\n%2").arg(QDir::toNativeSeparators(path), reason);
}

void ExchangeImports::OnImportStudentNames()
{
    const std::optional<ImportRecords> lines = OpenFile(kNamesFilter, ImportReader::Format::Lines);
    if (lines)
        Apply(StudentListImport::Names(*m_frame.Document(), *lines, ImportOptions()));
}

void ExchangeImports::OnImportStudentInformation()
{
    const std::optional<ImportRecords> records = OpenFile(kPartnerFilter, ImportReader::Format::Csv);
    if (!records)
        return;
    ImportOptions options;
    // Plan receives this question with the options, so it has to be set before the call. Only an
    // accepted dialog answers true; closing it in another way refuses the columns.
    options.acceptUnknownColumns = [this](const QStringList& unknown) {
        CGBDialogImportStudentsError dialog(unknown, &m_frame);
        return DialogRunner::Exec(dialog) == QDialog::Accepted;
    };
    Apply(StudentInfoImport::Plan(*m_frame.Document(), *records, options));
}

void ExchangeImports::OnImportPartnerRoster()
{
    const std::optional<ImportRecords> records = OpenFile(kPartnerFilter, ImportReader::Format::Csv);
    if (records)
        Apply(PartnerRosterImport::Plan(*m_frame.Document(), *records, ImportOptions()));
}

void ExchangeImports::OnImportDistrictStudents()
{
    const std::optional<ImportRecords> records = OpenFile(kDistrictFilter, ImportReader::Format::Tabs);
    if (!records)
        return;
    // The file is read before this dialog because the class numbers on offer come from its
    // records.
    CGBDialogImportTVUSDStudents dialog(StudentListImport::ClassNumbers(*records), &m_frame);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    ImportOptions options;
    options.classNumbers = dialog.Chosen();
    Apply(StudentListImport::District(*m_frame.Document(), *records, options));
}

void ExchangeImports::OnImportLesson()
{
    CGDoc& doc = *m_frame.Document();
    ImportOptions options;
    options.subject = ChooseSubject();
    // The index is tested first because -1 cannot index m_subjects. ChooseSubject also gives -1
    // for a null entry, so the dereference meets an existing subject.
    if (options.subject < 0 || !ChooseCategory(*doc.m_subjects[std::size_t(options.subject)], options))
        return;
    const std::optional<ImportRecords> records = OpenFile(kLessonFilter, ImportReader::Format::Csv);
    if (!records)
        return;
    // A file that is no lesson file is refused with its message before the dialog.
    if (const std::optional<AssignmentInfo> info = ResponseImport::LessonInfo(doc, *records, options))
        options.info = EditInfo(*info);
    // Lesson is called even when LessonInfo returned nothing; options.info then keeps its initial
    // state.
    Apply(ResponseImport::Lesson(doc, *records, options));
}

void ExchangeImports::OnImportVottaro()
{
    ImportOptions options;
    if (!ChooseShownCategory(options))
        return;
    const std::optional<ImportRecords> records = OpenFile(kCsvFilter, ImportReader::Format::Csv);
    if (!records)
        return;
    options.info = EditInfo(ResponseImport::VottaroInfo());
    Apply(ResponseImport::Vottaro(*m_frame.Document(), *records, options));
}

// The two score commands differ only in the mode, which is passed on unread to ScoreImport::Plan.
void ExchangeImports::OnImportScores(ScoreImport::Mode mode)
{
    ImportOptions options;
    if (!ChooseShownCategory(options))
        return;
    const std::optional<ImportRecords> records = OpenFile(kCsvFilter, ImportReader::Format::Csv);
    if (records)
        Apply(ScoreImport::Plan(*m_frame.Document(), *records, options, mode));
}

// Callers end the command on an empty result without a message of their own, because a failure to
// open or read is reported here. A cancelled dialog or an absent prompt ends silently.
std::optional<ImportRecords> ExchangeImports::OpenFile(const QString& filter, ImportReader::Format format) const
{
    Prompt* prompt = AppState::Global().prompt;
    if (!prompt)
        return std::nullopt;
    Prompt::FileRequest request;
    request.title = QStringLiteral("Open");
    request.filter = filter;
    const std::optional<QString> path = prompt->AskFileName(request);
    if (!path)
        return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) {
        prompt->Inform(ShellTexts::kProgramTitle, ReadFailureText(*path, file.errorString()), Prompt::Icon::Error);
        return std::nullopt;
    }
    ImportReader::File read = ImportReader::Read(file, format);
    if (!read.error.isEmpty()) {
        ImportPrompt(prompt).Warn(read.error);
        return std::nullopt;
    }
    // A member of a local object is not moved by a plain return, so without std::move the records
    // would be copied.
    return std::move(read.records);
}

int ExchangeImports::ChooseSubject() const
{
    QStringList names;
    // A null subject gets an empty name instead of being left out, so that the dialog's selection
    // can index m_subjects directly.
    for (const auto& subject : m_frame.Document()->m_subjects)
        names.append(subject ? subject->m_name : QString());
    CGBDialogImportAssignment dialog(CGBDialogImportAssignment::kSelectSubject, names, &m_frame);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return -1;
    const int chosen = dialog.Selection();
    return chosen >= 0 && m_frame.Document()->m_subjects[std::size_t(chosen)] ? chosen : -1;
}

// options.subject is filled in even when the category dialog is cancelled, so the options are not
// to be used after false.
bool ExchangeImports::ChooseShownCategory(ImportOptions& options) const
{
    const CGDoc& doc = *m_frame.Document();
    options.subject = ReportRequest::SubjectIndex(doc, doc.SubjectInFront());
    return ChooseCategory(*doc.SubjectInFront(), options);
}

bool ExchangeImports::ChooseCategory(const CGBSubject& subject, ImportOptions& options) const
{
    CGBDialogImportAssignment dialog(CGBDialogImportAssignment::kSelectCategory, CategoryNames(subject), &m_frame);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted || dialog.Selection() < 0)
        return false;
    // The list starts at category 1, so its third entry, Selection() 2, becomes category 3.
    // Category 0 is never offered.
    options.category = dialog.Selection() + 1;
    return true;
}

AssignmentInfo ExchangeImports::EditInfo(const AssignmentInfo& info) const
{
    CGBAssignmentInfoPane dialog(info, m_frame.Document()->m_standardsBased, &m_frame);
    // The result of Exec is not looked at, so cancelling this dialog does not stop the import.
    DialogRunner::Exec(dialog);
    return dialog.Info();
}

// An empty plan leaves class and window as they are. Otherwise the plan is applied before anything
// is shown, so that the views and tabs are filled from the changed class. Without scores the
// current category is simply shown again.
void ExchangeImports::Apply(const ImportPlan& change)
{
    if (!change)
        return;
    CGDoc& doc = *m_frame.Document();
    change->Apply(doc);
    if (change->scores) {
        // The class shows the category the scores went into.
        doc.ShowSubject(*doc.m_subjects[std::size_t(change->scores->subject)]);
        // Grades are calculated before the grid is shown, so that it can display results that
        // include the imported scores.
        doc.CalculateGrades(true);
        m_frame.ShowView(VIEW_GRID);
        m_frame.ShowCategory(change->scores->category + 1);
    } else {
        m_frame.ShowCategory(doc.m_currentCategory);
    }
    m_frame.FillTabs();
}
