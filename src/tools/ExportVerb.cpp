// The export verb: writes one of the class's export files as the File > Export commands do.

#include "document/CGDoc.h"
#include "exchange/DailyAttendanceExport.h"
#include "exchange/ExportClass.h"
#include "exchange/GradeSummaryExport.h"
#include "exchange/PartnerSummaryExport.h"
#include "exchange/RosterExport.h"
#include "exchange/SummaryWebPage.h"
#include "model/CGBCategory.h"
#include "model/CGBSubject.h"
#include "model/FormatHelpers.h"
#include "platform/AppState.h"
#include "platform/Clock.h"
#include "platform/EnglishDate.h"
#include "reports/ReportGrades.h"
#include "reports/ReportRequest.h"
#include "tools/ToolChoice.h"
#include "tools/ToolRun.h"

#include <QDate>

#include <optional>

namespace {

// What the options chose, with the class they apply to.
struct ExportChoice {
    // Built from the open document and first set to the subject in front; ChooseSubject replaces
    // its currentSubject, which the writers and the grade calculation then use.
    ExportClass cls;
    StudentField field = StudentField::Names;
    int category = 0; // 1-based; 0 when not given
    QString schoolName;
    QString teacherName;
    // Counted from 0, unlike the option. Empty means no student was asked for, and the partner
    // summary then covers the whole class.
    std::optional<int> studentRow;
    // Stays empty for every kind but daily-attendance, since only ChooseDay fills it.
    QString dayLongDate;
};

// What a kind needs besides the class.
enum class Needs { Nothing, Subject, Category, SchoolDay };

// One row per KIND word. Export never tests for a kind by name after the lookup: needs decides
// which options are demanded, grades whether averages are calculated first, and write makes the
// bytes. A new kind is therefore a new row in kKinds, plus its line in the help text.
struct ExportKind {
    QString name;
    Needs needs;
    // The file carries averages, which are calculated before it is written.
    bool grades;
    // A plain function pointer, so the lambdas in the table cannot capture anything. Whatever a
    // writer needs has to travel in ExportChoice.
    QByteArray (*write)(const ExportChoice&);
};

// The needs value must match what the lambda reads: a row that uses c.category has to say
// Category, or ChooseCategory returns early and the writer gets 0. In the same way only SchoolDay
// rows may rely on dayLongDate.
const ExportKind kKinds[] = {
    {QStringLiteral("summary"), Needs::Subject, true,
        [](const ExportChoice& c) { return GradeSummaryExport::SummaryCsv(c.cls, c.field); }},
    {QStringLiteral("summary-html"), Needs::Subject, true,
        [](const ExportChoice& c) { return SummaryWebPage::Bytes(c.cls, c.field); }},
    {QStringLiteral("category"), Needs::Category, false,
        [](const ExportChoice& c) { return GradeSummaryExport::CategoryCsv(c.cls, c.category, c.field, c.schoolName); }},
    {QStringLiteral("roster"), Needs::Nothing, false, [](const ExportChoice& c) { return RosterExport::Roster(c.cls); }},
    {QStringLiteral("handheld-list"), Needs::Nothing, false, [](const ExportChoice& c) { return RosterExport::HandheldStudentList(c.cls); }},
    {QStringLiteral("handheld-assignments"), Needs::Category, false,
        [](const ExportChoice& c) { return RosterExport::HandheldAssignments(c.cls, c.category); }},
    {QStringLiteral("labels"), Needs::Nothing, false, [](const ExportChoice& c) { return RosterExport::MailingLabels(c.cls); }},
    {QStringLiteral("partner-summary"), Needs::Nothing, true,
        [](const ExportChoice& c) {
            // Tests whether a row was given, not its value: --student 1 is stored as row 0 and
            // still selects the one-student summary.
            return c.studentRow ? PartnerSummaryExport::StudentSummary(c.cls, *c.studentRow)
                                : PartnerSummaryExport::ClassSummary(c.cls);
        }},
    {QStringLiteral("daily-attendance"), Needs::SchoolDay, false,
        [](const ExportChoice& c) { return DailyAttendanceExport::Csv(c.cls, c.dayLongDate, c.teacherName); }},
};

// The match is exact and case counts, so "Summary" finds nothing. The pointer returned leads into
// the constant table and stays valid for the whole run; null means an unknown kind, which Export
// answers with the usage text.
const ExportKind* FindKind(const QString& name)
{
    for (const ExportKind& kind : kKinds) {
        if (kind.name == name)
            return &kind;
    }
    return nullptr;
}

// Local midnight of a YYYY-MM-DD date; nothing when the text is not such a date.
std::optional<std::int64_t> DayOption(const QString& text)
{
    // Text that does not parse, an empty option included, and impossible days such as 2023-02-30
    // both give an invalid QDate, so one check covers a missing and a wrong date.
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    return EnglishDate::LocalMidnight(date);
}

// The steps below each fill a part of the choice from the options; a step that fails
// returns the exit code.
using Stop = std::optional<int>;

// --today: the date the files carry.
Stop SetToday(ToolRun& run)
{
    // Static because AppState keeps a pointer to this clock after the function has returned; a
    // local one would leave that pointer dangling while the grades are calculated and the file is
    // written.
    static std::optional<FixedClock> today;
    const QString text = run.Option(QStringLiteral("today"));
    // Without the option the clock already in AppState stays in use.
    if (text.isEmpty())
        return std::nullopt;
    const auto now = DayOption(text);
    if (!now)
        return run.Usage();
    // The clock is built before its address is taken on the next line, as an empty optional has no
    // value to point to.
    today.emplace(*now);
    AppState::Global().clock = &*today;
    return std::nullopt;
}

// Runs for every kind, but insists on a subject only where the file is about one. Category kinds
// count among these because ChooseCategory looks the category up in the subject set here.
Stop ChooseSubject(ToolRun& run, const ExportKind& kind, ExportChoice& choice)
{
    // Starts as a failure code, so that an exit through the missing result below can never report
    // success.
    int failure = ToolRun::Failed;
    const bool needed = kind.needs == Needs::Subject || kind.needs == Needs::Category;
    const std::optional<ToolChoice::Subject> chosen = ToolChoice::SubjectOption(run, choice.cls, needed, failure);
    if (!chosen)
        return failure;
    choice.cls.currentSubject = chosen->subject;
    return std::nullopt;
}

// Has to follow ChooseSubject: the number or name given is resolved against the categories of the
// current subject, and the same --category 2 may mean another category in another subject.
Stop ChooseCategory(ToolRun& run, const ExportKind& kind, ExportChoice& choice)
{
    if (kind.needs != Needs::Category)
        return std::nullopt;
    const CGBSubject& subject = *choice.cls.currentSubject;
    // Categories are asked for by numbers from 1 to m_categoryCount. A number without a category
    // object gives an empty name instead of a null dereference.
    const std::optional<int> category = ToolChoice::Option(run, QStringLiteral("category"), {}, subject.m_categoryCount,
        [&subject](int k) { return subject.Category(k) ? subject.Category(k)->m_name : QString(); });
    if (!category)
        return ToolRun::UsageError;
    // Categories count from 1, so 0 stands for no choice. It fails with a message of its own here,
    // since the writers would otherwise be handed a category that does not exist.
    if (*category == 0)
        return run.Fail(QStringLiteral("name a category of the subject with --category NUMBER or --category NAME"));
    choice.category = *category;
    return std::nullopt;
}

// Not tied to a kind through Needs, because the row is optional: partner-summary works with it or
// without it, and the other writers do not read it.
Stop ChooseStudent(ToolRun& run, ExportChoice& choice)
{
    if (run.Option(QStringLiteral("student")).isEmpty())
        return std::nullopt;
    const std::optional<int> row = run.Number(QStringLiteral("student"), ToolNumber::Index());
    if (!row)
        return ToolRun::UsageError;
    // The option counts from 1 and the model from 0: --student 3 becomes row 2.
    choice.studentRow = *row - 1;
    return std::nullopt;
}

// --day must be a school day of an attendance month, as the program wants a day of a
// month grid chosen.
Stop ChooseDay(ToolRun& run, const ExportKind& kind, ExportChoice& choice)
{
    if (kind.needs != Needs::SchoolDay)
        return std::nullopt;
    const auto day = DayOption(run.Option(QStringLiteral("day")));
    // The date is tested first, so *day is read only when there is one. A missing or malformed
    // --day takes the same path as a day outside the attendance months: the program's warning and
    // a stop, not the usage text.
    if (!day || !DailyAttendanceExport::IsSchoolDay(choice.cls, *day)) {
        run.Prompt().Inform(DailyAttendanceExport::kTitle, DailyAttendanceExport::kSelectDayText, Prompt::Icon::Warning);
        return run.Stop();
    }
    // Handed on as long-date text because that is the form DailyAttendanceExport::Csv takes.
    choice.dayLongDate = FormatLongDate(*day);
    return std::nullopt;
}

// Goes from cheap checks to costly work: command line, kind and date first, then the class is
// opened, the choice completed, the grades calculated if the kind carries them, and the file
// written last. Each failure returns before run.Write is reached, so OUT is not touched by a run
// that stops.
int Export(ToolRun& run)
{
    if (!run.Parse({QStringLiteral("subject"), QStringLiteral("category"), QStringLiteral("today"),
                       QStringLiteral("day"), QStringLiteral("school"), QStringLiteral("teacher"),
                       QStringLiteral("student")},
            {QStringLiteral("ids")})
        || run.Positional().size() != 3)
        return run.Usage();
    const ExportKind* kind = FindKind(run.Positional()[0]);
    if (!kind)
        return run.Usage();
    // Done before the class is opened and calculated, so that everything asking AppState for the
    // time from here on sees the date given.
    if (const Stop stop = SetToday(run))
        return *stop;
    // The names are written into the export file, whose code page cannot hold every text.
    if (!run.OptionsStorable({QStringLiteral("school"), QStringLiteral("teacher")}))
        return ToolRun::Stopped;
    // Kept until the function returns, since choice.cls is made from this document and the writer
    // reads it at the very end.
    auto doc = run.Open(run.Positional()[1]);
    if (!doc)
        return ToolRun::Failed;

    ExportChoice choice;
    choice.cls = ExportClass::Of(*doc, doc->SubjectInFront());
    choice.field = run.Flag(QStringLiteral("ids")) ? StudentField::IdNumbers : StudentField::Names;
    // The names the program takes from the profile, unless given.
    choice.schoolName = run.Option(QStringLiteral("school"), AppState::Global().schoolName);
    choice.teacherName = run.Option(QStringLiteral("teacher"), AppState::Global().teacherName);
    // From here the first step that returns a code wins and the later ones are skipped. The order
    // matters for the first two, as the category is sought in the subject just chosen.
    Stop stop = ChooseSubject(run, *kind, choice);
    if (!stop)
        stop = ChooseCategory(run, *kind, choice);
    if (!stop)
        stop = ChooseStudent(run, choice);
    if (!stop)
        stop = ChooseDay(run, *kind, choice);
    if (stop)
        return *stop;
    // A saved file may hold averages of before its last edits, as the program's export
    // commands calculate before they write: the summary of one subject stops only at its
    // own calculation's message, the partner summary at any subject's.
    const int shown = kind->needs == Needs::Subject ? ReportRequest::SubjectIndex(*doc, choice.cls.currentSubject)
                                                    : ReportRequest::kAllSubjects;
    // The first operand spares kinds without averages the calculation and its messages. For the
    // others a false result means the calculation was stopped, and nothing is written.
    if (kind->grades
        && !ReportGrades::Calculate(*doc, doc->Program().excuseMissingAssignments, ReportGrades::SubjectShown(*doc, shown)))
        return run.Stop();
    // The bytes are complete in memory before run.Write gets them together with the OUT path.
    return run.Write(run.Positional()[2], kind->write(choice));
}

// Constructing this object during static initialization registers the verb; no code here refers to
// it by name.
const ToolVerbRegistration exportVerb({QStringLiteral("export"),
    QStringLiteral("KIND IN OUT [--subject S] [--category K] [--ids] [--today YYYY-MM-DD] [--school NAME] "
                   "[--teacher NAME] [--student ROW] [--day YYYY-MM-DD]"),
    QStringLiteral(
        "Writes one export file of the class file IN to OUT, byte for byte as File > Export writes it\n"
        "(Windows-1252, CR LF line ends; a field holding a comma, a double quote or a line break is put\n"
        "between double quotes, its quotes doubled). OUT is replaced only once it is complete. KIND is one of:\n"
        "  summary               the grade summary of the subject\n"
        "  summary-html          the grade summary of the subject as a web page (File > Save Summary As\n"
        "                        Web Page; ASCII, the teacher's texts escaped)\n"
        "  category              the scores of one assignment category (--category)\n"
        "  roster                the student list (last name, first name, ID number)\n"
        "  handheld-list         the student list for handheld spreadsheets\n"
        "  handheld-assignments  one category's scores for handheld spreadsheets (--category)\n"
        "  labels                mailing labels: parent's name or student's name, and address\n"
        "  partner-summary       the partner service's summary of every subject (--student ROW: of one student)\n"
        "  daily-attendance      the marks of one school day (--day)\n"
        "summary, summary-html and partner-summary calculate the grades first, as File > Export does, with\n"
        "the profile's setting for missing work; each message of the calculation is printed on stderr. A column\n"
        "without a maximum in a subject the file shows (the subject of summary and summary-html, any subject\n"
        "of partner-summary) stops the run (exit 3), OUT left as it was; the warning that a category drops\n"
        "every score is printed once, while the program has not shown it, and the file is written.\n"
        "Options:\n"
        "  --subject S        the subject, by number (from 1) or name; the class's current subject otherwise\n"
        "  --category K       the category of the subject, by number (from 1) or name\n"
        "  --ids              students by ID number instead of name (summary, summary-html, category)\n"
        "  --today YYYY-MM-DD the date written on the files, which also decides what work is missing;\n"
        "                     the system date otherwise\n"
        "  --school NAME      the school name that heads the category file; the profile's otherwise\n"
        "  --teacher NAME     the teacher's name on the daily attendance file; the profile's otherwise\n"
        "  --student ROW      the student row (from 1) of a one-student partner summary\n"
        "  --day YYYY-MM-DD   the school day of the daily attendance file; a day that no attendance\n"
        "                     month of the class holds stops with the message the program shows (exit 3)"),
    &Export});

} // namespace
