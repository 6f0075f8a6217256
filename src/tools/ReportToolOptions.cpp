#include "tools/ReportToolOptions.h"

#include "document/CGDoc.h"
#include "platform/AppState.h"
#include "platform/Clock.h"
#include "tools/ToolRun.h"

#include <QDate>
#include <QDateTime>

namespace {

// The clock a run with --today reads; it lives as long as the program.
FixedClock& TodayClock()
{
    static FixedClock clock(0);
    return clock;
}

bool SetToday(const QString& text)
{
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid())
        return false;
    TodayClock().Set(QDateTime(date, QTime(12, 0)).toSecsSinceEpoch());
    AppState::Global().clock = &TodayClock();
    return true;
}

} // namespace

QStringList ReportRequest::ValueOptions(const QStringList& extra)
{
    return QStringList{QStringLiteral("category"), QStringLiteral("column"), QStringLiteral("student"),
               QStringLiteral("subject"), QStringLiteral("today")}
        + extra;
}

QStringList ReportRequest::Flags()
{
    return {QStringLiteral("sort"), QStringLiteral("rank"), QStringLiteral("numbers")};
}

QString ReportRequest::Help(const QStringList& options)
{
    static const std::pair<const char*, const char*> kLines[] = {
        {"subject", "  --subject S    the subject reported (1 = the first; default: the class's current subject)"},
        {"category", "  --category K   the assignment's category (1 = the first real category; default 1)"},
        {"column", "  --column C     the assignment's column in its category (1 = the first; default 1)"},
        {"sort", "  --sort         order the rows by name, or by ID number with --numbers (the Sort button)"},
        {"rank", "  --rank         order the rows by score, highest first (the Rank button)"},
        {"numbers", "  --numbers      show ID numbers instead of names (the Use Student Numbers button)"},
        {"student", "  --student N    student information of one student only (1 = the first); default: all students"},
        {"today", "  --today DATE   the date the report shows, as YYYY-MM-DD; default: today"},
    };
    QStringList lines;
    for (const auto& [name, line] : kLines) {
        if (options.contains(QLatin1String(name)))
            lines << QString::fromLatin1(line);
    }
    return lines.join(QLatin1Char('\n'));
}

bool ReportRequest::Read(ToolRun& run, CGDoc& doc, ReportRequest& request)
{
    // Counted from 1; 0 stands for an option not given (the current subject, every student).
    const ToolNumber index = ToolNumber::Index();
    const auto subject = run.Number(QStringLiteral("subject"), index, 0);
    const auto category = subject ? run.Number(QStringLiteral("category"), index, 1) : std::nullopt;
    const auto column = category ? run.Number(QStringLiteral("column"), index, 1) : std::nullopt;
    const auto student = column ? run.Number(QStringLiteral("student"), index, 0) : std::nullopt;
    if (!student)
        return false;
    const QString today = run.Option(QStringLiteral("today"));
    const bool valid = *subject <= int(doc.m_subjects.size())
        && (today.isEmpty() || SetToday(today)) && !(run.Flag(QStringLiteral("sort")) && run.Flag(QStringLiteral("rank")));
    if (!valid) {
        run.Usage();
        return false;
    }

    if (*subject > 0)
        doc.m_pCurrentSubject = doc.m_subjects[std::size_t(*subject - 1)].get();
    doc.CalculateGrades(false);

    AssignmentReportOptions& assignment = request.assignment;
    assignment.category = *category;
    assignment.column = *column - 1;
    assignment.showNumbers = run.Flag(QStringLiteral("numbers"));
    assignment.excuseMissing = AppState::Global().excuseMissingAssignments;
    if (run.Flag(QStringLiteral("sort")))
        assignment.order = AssignmentReportOptions::Order::Sorted;
    if (run.Flag(QStringLiteral("rank")))
        assignment.order = AssignmentReportOptions::Order::Ranked;
    request.selectedStudentOnly = *student > 0;
    request.student = *student - 1;
    return true;
}

std::unique_ptr<CGDoc> ReportRequest::Open(ToolRun& run, const QString& path, ReportRequest& request, int& failure)
{
    auto doc = run.Open(path);
    failure = ToolRun::Failed;
    if (!doc)
        return nullptr;
    failure = ToolRun::UsageError;
    return Read(run, *doc, request) ? std::move(doc) : nullptr;
}

int StopAt(ToolRun& run, const QString& message)
{
    run.Prompt().Ask(QStringLiteral("Marklow Rudodiruv"), message, Prompt::Icon::Warning, Prompt::Buttons::Ok);
    return run.Stop();
}
