// The import verb: changes a class from another system's file as the File > Import
// commands do, the teacher's choices given as options and the questions answered by
// --answers.

#include "document/CGDoc.h"
#include "exchange/ExportClass.h"
#include "exchange/ImportChange.h"
#include "exchange/ImportOptions.h"
#include "exchange/ImportPrompt.h"
#include "exchange/ImportReader.h"
#include "exchange/PartnerRosterImport.h"
#include "exchange/ResponseImport.h"
#include "exchange/ScoreImport.h"
#include "exchange/StudentInfoImport.h"
#include "exchange/StudentListImport.h"
#include "model/CGBCategory.h"
#include "model/CGBSubject.h"
#include "platform/AnsiCodec.h"
#include "platform/AppState.h"
#include "reports/ReportRequest.h"
#include "tools/ToolChoice.h"
#include "tools/ToolRun.h"

#include <QFile>

#include <optional>

namespace {

// What a kind needs besides the class and the file.
enum class Needs { Nothing, Category, ClassNumbers };
// The Assignment Information values a kind starts from, before the options change them.
enum class Info { None, Lesson, Vottaro };

// One row of the kind table. The format tells the reader how to split the file, needs and info
// select the option steps that run, and plan works out the change. Since plan is a plain function
// pointer, a lambda used for it must not capture anything.
struct ImportKind {
    QString name;
    ImportReader::Format format;
    Needs needs;
    Info info;
    ImportPlan (*plan)(CGDoc&, const ImportRecords&, const ImportOptions&);
};

using Format = ImportReader::Format;

// Adding a kind takes a row here and a line in the help text below, which is written by hand and
// not built from this table.
const ImportKind kKinds[] = {
    {QStringLiteral("names"), Format::Lines, Needs::Nothing, Info::None, &StudentListImport::Names},
    {QStringLiteral("student-info"), Format::Csv, Needs::Nothing, Info::None, &StudentInfoImport::Plan},
    {QStringLiteral("partner-roster"), Format::Csv, Needs::Nothing, Info::None, &PartnerRosterImport::Plan},
    {QStringLiteral("district"), Format::Tabs, Needs::ClassNumbers, Info::None, &StudentListImport::District},
    {QStringLiteral("lesson"), Format::Csv, Needs::Category, Info::Lesson, &ResponseImport::Lesson},
    {QStringLiteral("vottaro"), Format::Csv, Needs::Category, Info::Vottaro, &ResponseImport::Vottaro},
    {QStringLiteral("scores-add"), Format::Csv, Needs::Category, Info::None,
        [](CGDoc& doc, const ImportRecords& records, const ImportOptions& options) {
            // ScoreImport::Plan takes a mode as a fourth argument, which the plan pointer has no
            // room for, so each score kind fixes its mode in a small lambda.
            return ScoreImport::Plan(doc, records, options, ScoreImport::Mode::Add);
        }},
    {QStringLiteral("scores-overwrite"), Format::Csv, Needs::Category, Info::None,
        [](CGDoc& doc, const ImportRecords& records, const ImportOptions& options) {
            return ScoreImport::Plan(doc, records, options, ScoreImport::Mode::Overwrite);
        }},
};

// The match is exact and case-sensitive, so "Names" finds nothing. The pointer refers to the
// static table and stays valid for the whole run.
const ImportKind* FindKind(const QString& name)
{
    for (const ImportKind& kind : kKinds) {
        if (kind.name == name)
            return &kind;
    }
    return nullptr;
}

// The Assignment Information fields that options set.
const std::pair<const char*, QString AssignmentInfo::*> kInfoOptions[] = {
    {"id", &AssignmentInfo::id},
    {"max", &AssignmentInfo::maxPoints},
    {"description", &AssignmentInfo::description},
    {"date", &AssignmentInfo::date},
    {"weight", &AssignmentInfo::weight},
    {"private", &AssignmentInfo::privateInfo},
};

// The steps below each fill a part of the options; a step that fails returns the exit code.
using Stop = std::optional<int>;

// --answers yes,no,...: the answers to the questions in turn.
Stop ScriptAnswers(ToolRun& run)
{
    // A list that cannot be used ends the run as a usage error, before the class file is opened.
    if (!run.ScriptAnswers())
        return ToolRun::UsageError;
    return std::nullopt;
}

// --subject and --category: the category a score import fills.
Stop ChooseCategory(ToolRun& run, CGDoc& doc, ImportOptions& options)
{
    int failure = ToolRun::Failed;
    // Starts from the subject in front, so leaving out --subject still yields one. When nothing
    // comes back, the exit code to return is in failure.
    const std::optional<ToolChoice::Subject> chosen = ToolChoice::SubjectOption(run, ExportClass::Of(doc, doc.SubjectInFront()), true, failure);
    if (!chosen)
        return failure;
    // Without --subject the subject the class shows is the one chosen.
    options.subject = ReportRequest::SubjectIndex(doc, chosen->subject);
    const CGBSubject* subject = chosen->subject;
    // The lambda gives the name for each category number so that --category can be matched by name
    // as well; a slot without a category counts as an empty name.
    const std::optional<int> category = ToolChoice::Option(run, QStringLiteral("category"), {}, subject->m_categoryCount,
        [subject](int k) { return subject->Category(k) ? subject->Category(k)->m_name : QString(); });
    if (!category)
        return ToolRun::UsageError;
    // Categories count from 1, so 0 stands for an option that was not given. These kinds cannot
    // work without a category, so that is a failure here and not a default.
    if (*category == 0)
        return run.Fail(QStringLiteral("name a category of the subject with --category NUMBER or --category NAME"));
    options.category = *category;
    return std::nullopt;
}

// --class: the district class numbers; without one the numbers the file holds are listed.
Stop ChooseClassNumbers(ToolRun& run, const ImportRecords& records, ImportOptions& options)
{
    // Collects every --class given, so "--class 3 --class 5" passes both numbers on to the plan.
    options.classNumbers = run.Options(QStringLiteral("class"));
    if (!options.classNumbers.isEmpty())
        return std::nullopt;
    // The numbers offered come from the records, which is why the import file is read before this
    // step runs.
    return ToolFail(QStringLiteral("choose the class numbers with --class: ")
            + StudentListImport::ClassNumbers(records).join(QStringLiteral(", ")),
        ToolRun::UsageError);
}

// The values the dialog would show, changed by the options given; a value that a class
// file cannot store stops.
Stop FillInfo(ToolRun& run, const ImportKind& kind, CGDoc& doc, const ImportRecords& records, ImportOptions& options)
{
    // For these kinds the information options are still parsed but have no effect: --max with
    // scores-add changes nothing.
    if (kind.info == Info::None)
        return std::nullopt;
    // LessonInfo receives the options as filled so far, so the subject and category must have been
    // chosen before this call.
    options.info = kind.info == Info::Lesson ? ResponseImport::LessonInfo(doc, records, options) : ResponseImport::VottaroInfo();
    // Having no information to start from is not a stop: the options below are skipped and the
    // plan runs with info unset.
    if (!options.info)
        return std::nullopt;
    for (const auto& [name, field] : kInfoOptions) {
        // When an option is repeated the last one wins: "--max 50 --max 80" stores 80, and only
        // that last text is checked.
        const QStringList given = run.Options(QLatin1String(name));
        if (given.isEmpty())
            continue;
        // The text is checked before it is stored, and the refusal names the option. It goes out
        // through the prompt like any other message of the program, and the run then ends as
        // stopped.
        if (const QString why = AnsiCodec::Refusal(given.back(), QStringLiteral("--") + QLatin1String(name)); !why.isEmpty()) {
            ImportPrompt(AppState::Global().prompt).Warn(why);
            return run.Stop();
        }
        (*options.info).*field = given.back();
    }
    return std::nullopt;
}

// A kind has a single needs value, so at most one of the first two steps runs. FillInfo follows
// only if that step succeeded, because it reads the category chosen there and would otherwise
// replace the exit code.
Stop ChooseOptions(ToolRun& run, const ImportKind& kind, CGDoc& doc, const ImportRecords& records, ImportOptions& options)
{
    Stop stop;
    if (kind.needs == Needs::Category)
        stop = ChooseCategory(run, doc, options);
    if (kind.needs == Needs::ClassNumbers)
        stop = ChooseClassNumbers(run, records, options);
    if (!stop)
        stop = FillInfo(run, kind, doc, records, options);
    return stop;
}

// Works in the order parse, open, read, choose, plan, apply, save. The class changes only in
// Apply, once the plan has succeeded, so each earlier return leaves OUT unwritten.
int Import(ToolRun& run)
{
    QStringList valueOptions = {QStringLiteral("subject"), QStringLiteral("category"), QStringLiteral("class"),
        QStringLiteral("answers")};
    // The information options are taken from their table, so a field added there is accepted here
    // without another edit.
    for (const auto& [name, field] : kInfoOptions)
        valueOptions.append(QLatin1String(name));
    // The four positions are KIND, IN, FILE and OUT; the count is checked here because the code
    // below indexes them directly.
    if (!run.Parse(valueOptions) || run.Positional().size() != 4)
        return run.Usage();
    const ImportKind* kind = FindKind(run.Positional()[0]);
    if (!kind)
        return run.Usage();
    // The condition tests whether a Stop is present, not its value, so even an exit code of 0
    // inside it would end the run.
    if (const Stop stop = ScriptAnswers(run))
        return *stop;
    auto doc = run.Open(run.Positional()[1]);
    if (!doc)
        return ToolRun::Failed;
    QFile file(run.Positional()[2]);
    if (!run.OpenInput(file))
        return ToolRun::Failed;
    // The file is read in full, in the format of the kind, before any choice is made. A read error
    // is shown as a message and ends the run as stopped, unlike a file that cannot be opened,
    // which returns Failed.
    const ImportReader::File read = ImportReader::Read(file, kind->format);
    if (!read.error.isEmpty()) {
        ImportPrompt(AppState::Global().prompt).Warn(read.error);
        return run.Stop();
    }
    // A reference into read, which therefore has to live until the plan has been made.
    const ImportRecords& records = read.records;

    ImportOptions options;
    if (const Stop stop = ChooseOptions(run, *kind, *doc, records, options))
        return *stop;
    // An empty plan means the import was refused or declined, so nothing is applied or saved.
    // Since change is an optional, the dereferences below depend on this check.
    const ImportPlan change = kind->plan(*doc, records, options);
    if (!change)
        return run.Stop();
    change->Apply(*doc);
    return run.Save(*doc, run.Positional()[3]);
}

const ToolVerbRegistration importVerb({QStringLiteral("import"),
    QStringLiteral("KIND IN FILE OUT [--subject S] [--category K] [--class N]... [--answers yes|no[,yes|no...]] "
                   "[--id T] [--max T] [--description T] [--date T] [--weight T] [--private T]"),
    QStringLiteral(
        "Opens the class file IN, imports FILE into it as File > Import does and saves the class to OUT.\n"
        "The whole file is checked before the class changes: where the program would stop at a message\n"
        "or a question answered No, the message is printed, OUT is not written and the exit code is 3.\n"
        "CSV files are read with quoted fields; a quote left open at the end of the file stops (exit 3).\n"
        "A file that is valid UTF-8 is read as UTF-8, any other as Windows-1252; a character that a class\n"
        "file cannot store (outside Windows-1252) stops, naming its line (exit 3). KIND is one of:\n"
        "  names             one student name per line, into the rows with neither a name nor an ID\n"
        "  student-info      CSV with a heading line (student_id, last_name, first_name, phone_number, ...)\n"
        "  partner-roster    the partner service's roster (#Class Header and #Student Header sections)\n"
        "  district          the district's tab-separated student file (--class)\n"
        "  lesson            a response system's lesson session, as a new column (--category)\n"
        "  vottaro           a Vottaro results file, as new columns (--category, --id and --max needed)\n"
        "  scores-add        spreadsheet scores into new columns after those in use (--category)\n"
        "  scores-overwrite  spreadsheet scores into the category's columns from the first on (--category)\n"
        "Students already in the class (same ID number) are replaced only when the question is answered\n"
        "Yes; new students fill the empty rows, then rows added at the end.\n"
        "Options:\n"
        "  --subject S        the subject, by number (from 1) or name; the class's current subject otherwise\n"
        "  --category K       the category of the subject, by number (from 1) or name\n"
        "  --class N          a district class number to import; may be given more than once (without it\n"
        "                     the class numbers of the file are listed; one the file lacks stops, exit 3)\n"
        "  --answers A        yes or no for the questions asked, in turn, separated by commas; the last\n"
        "                     one repeats (every question is answered yes otherwise)\n"
        "  --id, --max, --description, --date, --weight, --private T\n"
        "                     the Assignment Information of the new column (lesson, vottaro); the values\n"
        "                     the dialog would show otherwise (a lesson's title, 100 points, weight 1.0)"),
    &Import});

} // namespace
