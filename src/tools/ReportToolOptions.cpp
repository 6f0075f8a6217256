/*
 * Turns the choices that report kinds read into command-line options, and the parsed options into
 * a ReportRequest. The choices are bits: Of joins those of several kinds, and ValueOptions and
 * Flags look the bits up in one table to get the names for parsing and for the help. OpenKind runs
 * the whole opening: parse, find the kind, open the class, then Read. Read depends on an earlier
 * Parse, and with --today it also replaces the clock in the global AppState for the rest of the
 * run.
 */
#include "tools/ReportToolOptions.h"

#include "document/CGDoc.h"
#include "platform/AppState.h"
#include "platform/Clock.h"
#include "platform/EnglishDate.h"
#include "platform/ProgramName.h"
#include "reports/ReportKind.h"
#include "reports/ReportRequest.h"
#include "studentreports/CutoffNotice.h"
#include "tools/ToolRun.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The clock a run with --today reads; it lives as long as the program.
FixedClock& TodayClock()
{
    static FixedClock clock(0);
    return clock;
}

// The global state keeps a pointer to the clock, which is why the clock is a static and not a
// local. Noon is used because it falls on the wanted date even where a clock change skips
// midnight. A text that is no date returns false before the global clock is touched.
bool SetToday(const QString& text)
{
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid())
        return false;
    TodayClock().Set(QDateTime(date, QTime(12, 0)).toSecsSinceEpoch());
    AppState::Global().clock = &TodayClock();
    return true;
}

// The options that carry each choice of a request.
struct ChoiceOptions {
    unsigned choice;
    const char* name;
    bool flag;
};

// One row per pair of choice and option, so a choice with several options has several rows, and an
// option shared by two choices appears twice: "category" serves both kAssignment and kCategory.
// The row order is the order in which ValueOptions and Flags return the names.
const ChoiceOptions kChoiceOptions[] = {
    {ReportKind::kSubject, "subject", false},
    {ReportKind::kAssignment, "category", false},
    {ReportKind::kCategory, "category", false},
    {ReportKind::kAssignment, "column", false},
    {ReportKind::kOrder, "sort", true},
    {ReportKind::kOrder, "rank", true},
    {ReportKind::kNumbers, "numbers", true},
    {ReportKind::kStudent, "student", false},
    {ReportKind::kDay, "date", false},
    {ReportKind::kDays, "date", false},
    {ReportKind::kDays, "to", false},
    {ReportKind::kDays, "from", false},
};

} // namespace

unsigned ReportToolOptions::Of(const std::vector<const ReportKind*>& kinds)
{
    unsigned choices = 0;
    for (const ReportKind* kind : kinds)
        choices |= kind->options;
    return choices;
}

QStringList ReportToolOptions::ValueOptions(unsigned choices, const QStringList& extra)
{
    QStringList options;
    for (const ChoiceOptions& entry : kChoiceOptions) {
        if ((choices & entry.choice) != 0 && !entry.flag)
            options << QString::fromLatin1(entry.name);
    }
    options << QStringLiteral("today") << extra;
    // Needed when both choices behind a shared name are set: kDay and kDays together would list
    // "date" twice.
    options.removeDuplicates();
    return options;
}

QStringList ReportToolOptions::Flags(unsigned choices)
{
    QStringList flags;
    for (const ChoiceOptions& entry : kChoiceOptions) {
        if ((choices & entry.choice) != 0 && entry.flag)
            flags << QString::fromLatin1(entry.name);
    }
    return flags;
}

// The lines follow the order of the table here, not that of the options passed in. An option
// without a row adds nothing; "date" and "to" have none because the "from" line describes them.
QString ReportToolOptions::Help(const QStringList& options)
{
    static const std::pair<const char*, const char*> kLines[] = {
        {"subject", "  --subject S    the subject reported (1 = the first; default: the class's current subject)"},
        {"category", "  --category K   the category reported (1 = the first real category; default 1)"},
        {"column", "  --column C     the assignment's column in its category (1 = the first; default 1)"},
        {"sort", "  --sort         order the rows by name, or by ID number with --numbers (the Sort button)"},
        {"rank", "  --rank         order the rows by score, highest first (the Rank button)"},
        {"numbers", "  --numbers      show ID numbers instead of names (the Use Student Numbers button)"},
        {"student", "  --student N    the one student reported (1 = the first); default: all students (student\n"
                    "                 information, collated reports), none (the referral)"},
        {"today", "  --today DATE   the date the report shows, as YYYY-MM-DD; default: today"},
        {"from", "  --from D --to D the first and the last day reported (YYYY-MM-DD, both counted); --date D\n"
                 "                 is the same as --from D"},
    };
    QStringList lines;
    for (const auto& [name, line] : kLines) {
        if (options.contains(QLatin1String(name)))
            lines << QString::fromLatin1(line);
    }
    return lines.join(QLatin1Char('\n'));
}

QString ReportToolOptions::KindLines(const std::vector<const ReportKind*>& kinds, const QStringList& options)
{
    // A note " (--name ...)" of a description points to an option of the page programs.
    static const QRegularExpression note(QStringLiteral(" \\(--([a-z-]+)[^)]*\\)"));
    QString text;
    for (const ReportKind* kind : kinds) {
        QString description = kind->description;
        // Only the first note is looked at. With no "sort" among the options, "Grades (--sort by
        // name)" becomes "Grades": the match takes in the space before the bracket, so no blank is
        // left behind.
        const QRegularExpressionMatch match = note.match(description);
        if (match.hasMatch() && !options.contains(match.captured(1)))
            description.remove(match.capturedStart(), match.capturedLength());
        text += QStringLiteral("  %1%2\n").arg(kind->name, -20).arg(description);
    }
    return text;
}

const ReportKind* ReportToolOptions::Find(const std::vector<const ReportKind*>& kinds, const QString& name)
{
    const auto found = std::find_if(kinds.begin(), kinds.end(), [&name](const ReportKind* kind) { return kind->name == name; });
    return found == kinds.end() ? nullptr : *found;
}

bool ReportToolOptions::Read(ToolRun& run, CGDoc& doc, ReportRequest& request)
{
    // Counted from 1; 0 stands for an option not given (the current subject, every student).
    const ToolNumber index = ToolNumber::Index();
    // Each number is read only if the one before it was well formed, so a run reports one bad
    // option at most. The single test of student therefore covers all four, and the dereferences
    // below rely on it.
    const auto subject = run.Number(QStringLiteral("subject"), index, 0);
    const auto category = subject ? run.Number(QStringLiteral("category"), index, 1) : std::nullopt;
    const auto column = category ? run.Number(QStringLiteral("column"), index, 1) : std::nullopt;
    const auto student = column ? run.Number(QStringLiteral("student"), index, 0) : std::nullopt;
    if (!student)
        return false;
    const QString today = run.Option(QStringLiteral("today"));
    // The order matters: the clock is replaced only once the subject is known to be in range. A
    // subject equal to the number of subjects is allowed, as it is still counted from 1. Both
    // --sort and --rank set request.order, so giving the two together is refused.
    const bool valid = *subject <= int(doc.m_subjects.size())
        && (today.isEmpty() || SetToday(today)) && !(run.Flag(QStringLiteral("sort")) && run.Flag(QStringLiteral("rank")));
    if (!valid) {
        run.Usage();
        return false;
    }

    // The grades are the route's to calculate, for what it shows (ReportGrades): a report
    // that shows none tells nothing of them.
    const int reported = *subject > 0 ? *subject - 1 : ReportRequest::SubjectIndex(doc, doc.SubjectInFront());
    // This assigns the whole request, so it must come before the single fields below. It must also
    // follow SetToday, so that the state passed in already holds the chosen clock.
    request = ReportRequest::For(doc, reported, AppState::Global());
    // The category keeps its count from 1, while column and student drop to a count from 0: column
    // 1 becomes 0, and a student not given, 0, becomes -1.
    request.category = *category;
    request.column = *column - 1;
    request.showNumbers = run.Flag(QStringLiteral("numbers"));
    if (run.Flag(QStringLiteral("sort")))
        request.order = ReportRequest::Order::Sorted;
    if (run.Flag(QStringLiteral("rank")))
        request.order = ReportRequest::Order::Ranked;
    request.student = *student - 1;
    const QString from = run.Option(QStringLiteral("from"));
    // When both are given, --from wins over --date. With neither, firstDay is an invalid date and
    // request.day stays as For left it.
    request.firstDay = QDate::fromString(from.isEmpty() ? run.Option(QStringLiteral("date")) : from, Qt::ISODate);
    request.lastDay = QDate::fromString(run.Option(QStringLiteral("to")), Qt::ISODate);
    if (request.firstDay.isValid())
        request.day = EnglishDate::LongDate(request.firstDay);
    return true;
}

std::unique_ptr<CGDoc> ReportToolOptions::Open(ToolRun& run, const QString& path, ReportRequest& request, int& failure)
{
    auto doc = run.Open(path);
    failure = ToolRun::Failed;
    if (!doc)
        return nullptr;
    // Set before Read, so on success it still holds the usage code; callers may look at failure
    // only when the result is null.
    failure = ToolRun::UsageError;
    return Read(run, *doc, request) ? std::move(doc) : nullptr;
}

std::optional<ReportToolOptions::KindRun> ReportToolOptions::OpenKind(ToolRun& run, const std::vector<const ReportKind*>& kinds,
    const QStringList& valueOptions, const QStringList& flags, qsizetype arguments, int& failure)
{
    failure = ToolRun::UsageError;
    // The count is checked before any argument is read, so index 0 is touched only when parsed is
    // true. Index 1 is read further down, so callers must ask for at least 2 arguments.
    const bool parsed = run.Parse(valueOptions, flags) && run.Positional().size() == arguments;
    KindRun opened;
    opened.kind = parsed ? Find(kinds, run.Positional()[0]) : nullptr;
    if (!opened.kind) {
        run.Usage();
        return std::nullopt;
    }
    opened.doc = Open(run, run.Positional()[1], opened.request, failure);
    if (!opened.doc)
        return std::nullopt;
    return opened;
}

bool ReportToolOptions::Cutoff(const ToolRun& run, const CutoffNotice& notice, const CGDoc& doc, float& cutoff)
{
    // The class's own cut-off is filled in first and is what the caller finds when the option is
    // absent, and also after a false return.
    cutoff = notice.Cutoff(doc);
    if (run.Option(QStringLiteral("cutoff")).isEmpty())
        return true;
    const std::optional<int> percent = run.Number(QStringLiteral("cutoff"), {0, CutoffNotice::kHighestPercent});
    if (!percent)
        return false;
    cutoff = float(*percent);
    return true;
}

int StopAt(ToolRun& run, const QString& message)
{
    return StopAt(run, QStringList{message});
}

// An empty list shows nothing but still stops the run.
int StopAt(ToolRun& run, const QStringList& messages)
{
    for (const QString& message : messages)
        run.Prompt().Ask(ProgramName::kTitle, message, Prompt::Icon::Warning, Prompt::Buttons::Ok);
    return run.Stop();
}
