// The attendance verb: set-up, delete, the month grid's edits, the summary and the
// journal lines of a range.

#include "attendance/AttendanceEditor.h"
#include "attendance/AttendanceRanges.h"
#include "attendance/AttendanceSetUpOperation.h"
#include "attendance/AttendanceSummary.h"
#include "attendance/ClassAttendance.h"
#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "platform/AppState.h"
#include "platform/EnglishDate.h"
#include "platform/ProgramName.h"
#include "tools/ToolOutput.h"
#include "tools/ToolRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>


namespace {


// The edits that take no value, by their option.
struct EditFlag {
    // The option's name without its dashes, as the parser and the flag tests take it.
    const char* flag;
    // A plain function pointer, so the lambdas in the table cannot capture anything; all they need
    // comes in as arguments.
    bool (*edit)(AttendanceEditor&, const AttendanceCell&);
};

// This one table decides which flags the parser accepts, how EditCount counts them and what
// ApplyEdit runs. A new edit without a value needs a row here and a line in the help text at the
// end.
const EditFlag kEditFlags[] = {
    {"delete", [](AttendanceEditor& e, const AttendanceCell& c) { return e.DeleteCode(c); }},
    {"holiday", [](AttendanceEditor& e, const AttendanceCell& c) { return e.MarkHoliday(c); }},
    {"present", [](AttendanceEditor& e, const AttendanceCell& c) { return e.MarkEmptyPresent(c); }},
    {"fill-day",
        [](AttendanceEditor& e, const AttendanceCell& c) { return e.FillFrom(c, AttendanceEditor::Fill::ThisDay); }},
    {"fill-right",
        [](AttendanceEditor& e, const AttendanceCell& c) { return e.FillFrom(c, AttendanceEditor::Fill::Right); }},
    {"fill-down",
        [](AttendanceEditor& e, const AttendanceCell& c) { return e.FillFrom(c, AttendanceEditor::Fill::Down); }},
};

QDate DateOption(const ToolRun& run, const QString& name)
{
    // Text that is not an ISO date gives an invalid QDate rather than an error, so callers must
    // test isValid before they use the result.
    return QDate::fromString(run.Option(name), Qt::ISODate);
}

// "Mon,Tue,..." (English day names, at least three letters); an empty text is a week
// without meeting days.
std::optional<MeetingDays> ParseDays(const QString& text)
{
    MeetingDays days{};
    // Empty parts are skipped, so "Mon,,Tue" reads as "Mon,Tue", and an empty text runs the loop
    // zero times and leaves all days off.
    for (const QString& name : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // Zero stands for no match, which works because the days are numbered from 1; it also ends
        // the search at the first match.
        int found = 0;
        for (int dayOfWeek = 1; dayOfWeek <= 7 && !found; ++dayOfWeek) {
            // The given name must be the beginning of a day's name, in any case: "mon" and "Monda"
            // match Monday, "Mondays" does not.
            if (name.size() >= 3 && EnglishDate::DayName(dayOfWeek).startsWith(name.trimmed(), Qt::CaseInsensitive))
                found = dayOfWeek;
        }
        // One unknown name rejects the whole list, so a typing error cannot quietly drop a meeting
        // day.
        if (!found)
            return std::nullopt;
        // Days 1 to 6 keep their number as index and day 7 wraps to index 0. A day named twice
        // just sets the same entry again.
        days[std::size_t(found % 7)] = true;
    }
    return days;
}

int Finish(ToolRun& run, CGDoc& doc, AttendanceOutcome outcome)
{
    // OUT is written only for Done; any other outcome ends the run without a save. Position 2
    // exists because Attendance has checked the number of files before the action runs.
    if (outcome == AttendanceOutcome::Done)
        return run.Save(doc, run.Positional()[2]);
    return run.Stop();
}

int SetUp(ToolRun& run, CGDoc& doc)
{
    ClassAttendance attendance(doc);
    AttendanceSetUpRequest request{DateOption(run, QStringLiteral("start")), DateOption(run, QStringLiteral("end")),
        std::nullopt, std::nullopt};
    if (!request.start.isValid() || !request.end.isValid())
        return run.Usage();
    // The presence of the option is tested, not its text, since an empty --days is a valid answer.
    // When it is absent the meeting days stay unset, which keeps those of the class.
    if (run.Options(QStringLiteral("days")).size() == 1) {
        request.meetingDays = ParseDays(run.Option(QStringLiteral("days")));
        if (!request.meetingDays)
            return run.Usage();
    }
    return Finish(run, doc, AttendanceSetUpOperation::Apply(attendance, request, run.Prompt(), AppState::Global().profile));
}

int Delete(ToolRun& run, CGDoc& doc)
{
    ClassAttendance attendance(doc);
    return Finish(run, doc, AttendanceSetUpOperation::Delete(attendance, run.Prompt()));
}

// Number of edits the options ask for; an edit run takes exactly one.
int EditCount(const ToolRun& run)
{
    // The options with a value count once per use, so --code A --code B makes two edits and is
    // turned down, as is --code A with --holiday.
    int edits = int(run.Options(QStringLiteral("code")).size() + run.Options(QStringLiteral("journal")).size());
    for (const EditFlag& flag : kEditFlags)
        edits += run.Flag(QLatin1String(flag.flag)) ? 1 : 0;
    return edits;
}

// Runs the one edit the options name; Failed for a code the class does not have.
int ApplyEdit(ToolRun& run, AttendanceEditor& editor, const ClassAttendance& attendance, const AttendanceCell& cell)
{
    // Relies on the caller having checked that EditCount is 1, so just one of the three parts
    // below does any work.
    if (const QStringList codes = run.Options(QStringLiteral("code")); !codes.isEmpty()) {
        const QString& code = codes.front();
        // The text must equal a code of the class exactly, case included. The editor takes the
        // code's position in the list, not its text.
        const int index = int(attendance.Codes().indexOf(code));
        if (index < 0)
            return run.Fail(QStringLiteral("\"%1\" is not one of the class's codes").arg(code));
        editor.GiveCode(cell, index);
    }
    if (const QStringList entries = run.Options(QStringLiteral("journal")); !entries.isEmpty())
        editor.SetJournalEntry(cell, entries.front());
    for (const EditFlag& flag : kEditFlags) {
        if (run.Flag(QLatin1String(flag.flag)))
            flag.edit(editor, cell);
    }
    return ToolRun::Done;
}

int EditMonthGrid(ToolRun& run, CGDoc& doc)
{
    ClassAttendance attendance(doc);
    const std::optional<int> given = run.Number(QStringLiteral("row"), ToolNumber::Index());
    if (!given)
        return ToolRun::UsageError;
    // Rows count from 1 on the command line and from 0 in the class: --row 1 is row 0. The message
    // below adds the 1 back.
    const int row = *given - 1;
    const QDate date = DateOption(run, QStringLiteral("date"));
    if (!date.isValid() || EditCount(run) != 1)
        return run.Usage();
    // The journal text is checked before the class is touched, so a text that cannot be stored
    // stops the run with nothing changed.
    if (!run.OptionsStorable({QStringLiteral("journal")}))
        return ToolRun::Stopped;
    // Finds the month and the day column of the date; together with the row they address the cell
    // to edit. A date without a column in the grid has no cell and fails here.
    const std::optional<AttendanceDay> day = AttendanceRanges::FindDay(attendance, date);
    if (!day)
        return run.Fail(date.toString(Qt::ISODate) + QStringLiteral(" is not a school day of the class"));
    if (!attendance.Student(row))
        return run.Fail(QStringLiteral("the class has no student row %1").arg(row + 1));
    AttendanceEditor editor(attendance);
    // When the edit fails the run ends before Save, and OUT is not written.
    if (ApplyEdit(run, editor, attendance, {day->month, row, day->column}) != ToolRun::Done)
        return ToolRun::Failed;
    return run.Save(doc, run.Positional()[2]);
}

// Returns Done so that an action can end with this call.
int PrintJson(const QJsonObject& json)
{
    const QByteArray bytes = QJsonDocument(json).toJson(QJsonDocument::Indented);
    ToolOutput::Out(bytes);
    return ToolRun::Done;
}

// The run is not needed here, but the parameter has to stay for the function to fit Action::run.
int Summary(ToolRun&, CGDoc& doc)
{
    const ClassAttendance attendance(doc);
    const AttendanceSummary summary(attendance.Students(), attendance.Codes());
    QJsonArray students;
    for (int row = 0; row < summary.Rows(); ++row) {
        QJsonArray counts;
        for (int column = 0; column < summary.Columns(); ++column)
            counts.append(summary.At(row, column));
        // A row without a student record gets an empty name and keeps its counts, so the rows stay
        // in step with the summary.
        const CGBStudentRecord* student = attendance.Student(row);
        students.append(QJsonObject{{QStringLiteral("name"), student ? student->NameUnmarked() : QString()},
            {QStringLiteral("counts"), counts}});
    }
    return PrintJson({{QStringLiteral("codes"), QJsonArray::fromStringList(attendance.Codes())},
        {QStringLiteral("students"), students}});
}

int Journal(ToolRun& run, CGDoc& doc)
{
    const ClassAttendance attendance(doc);
    const QDate start = DateOption(run, QStringLiteral("start"));
    const QDate end = DateOption(run, QStringLiteral("end"));
    if (!start.isValid() || !end.isValid())
        return run.Usage();
    const auto spans = AttendanceRanges::Journal(attendance, start, end);
    // No spans means the dates were not accepted. The message goes through the run's prompt, and
    // the run ends as stopped, not as a usage error, because the dates themselves were well
    // formed.
    if (!spans) {
        run.Prompt().Inform(ProgramName::kTitle, AttendanceRanges::kJournalDatesMessage, Prompt::Icon::Warning);
        return run.Stop();
    }
    for (const JournalLine& line : AttendanceRanges::JournalLines(attendance, *spans))
        ToolOutput::Out(line.heading + QLatin1Char('\n') + line.text + QStringLiteral("\n\n"));
    return ToolRun::Done;
}

struct Action {
    const char* name;
    // An action with 2 may read Positional()[2] as OUT; one with 1 must not.
    int files; // IN, or IN and OUT
    int (*run)(ToolRun&, CGDoc&);
};

const Action kActions[] = {
    {"setup", 2, &SetUp},
    {"delete", 2, &Delete},
    {"edit", 2, &EditMonthGrid},
    {"summary", 1, &Summary},
    {"journal", 1, &Journal},
};

int Attendance(ToolRun& run)
{
    // The flags come from the table, so the parser and the edits cannot drift apart.
    QStringList flags;
    for (const EditFlag& flag : kEditFlags)
        flags << QLatin1String(flag.flag);
    const QStringList options{QStringLiteral("start"), QStringLiteral("end"), QStringLiteral("days"),
        QStringLiteral("row"), QStringLiteral("date"), QStringLiteral("code"), QStringLiteral("journal")};
    // The test for an empty list also guards the reading of Positional()[0] below.
    if (!run.Parse(options, flags) || run.Positional().isEmpty())
        return run.Usage();
    for (const Action& action : kActions) {
        if (run.Positional()[0] != QLatin1String(action.name))
            continue;
        // The action's own name is counted too: edit has 2 files and needs exactly 3 positional
        // arguments. This must be checked before IN is opened and before an action reads OUT.
        if (run.Positional().size() != 1 + action.files)
            return run.Usage();
        auto doc = run.Open(run.Positional()[1]);
        // A class that could not be opened ends as Failed, and the action never sees a null
        // document.
        return doc ? action.run(run, *doc) : ToolRun::Failed;
    }
    return run.Usage();
}

// Constructing this object at program start is what makes the verb known; nothing else here refers
// to Attendance. The usage and help texts are written by hand and must be changed along with the
// tables of actions and edits.
const ToolVerbRegistration attendance({QStringLiteral("attendance"),
    QStringLiteral("setup|delete|edit IN OUT [OPTIONS] | summary IN | journal IN --start DATE --end DATE"),
    QStringLiteral(
        "Runs the attendance commands on the class file IN; setup, delete and edit save the class to OUT.\n"
        "Dates are written YYYY-MM-DD.\n"
        "\n"
        "  setup IN OUT --start DATE --end DATE [--days Mon,Tue,...]\n"
        "      Set Up Attendance (or Modify Attendance Dates): one month per calendar month of the range,\n"
        "      with a day column for every day the class meets. Without --days the class keeps its meeting\n"
        "      days (Monday to Friday when it has none); --days \"\" is a week without meeting days.\n"
        "      Journal entries of days the new range leaves out are dropped.\n"
        "  delete IN OUT\n"
        "      Delete Attendance: removes the months and every mark of every student.\n"
        "  edit IN OUT --row N --date DATE EDIT\n"
        "      One edit of the month grid at student row N (from 1) on the school day DATE, EDIT being one of\n"
        "      --code TEXT (one of the class's codes), --delete, --holiday, --present (Mark Empty Cells\n"
        "      Present), --fill-day (Fill This Day), --fill-right, --fill-down, --journal TEXT (the day's\n"
        "      journal entry).\n"
        "  summary IN\n"
        "      Prints the attendance summary as JSON: the codes, and per student its name and the count of\n"
        "      its marks containing each code.\n"
        "  journal IN --start DATE --end DATE\n"
        "      Prints the journal entries of the school days from DATE to DATE, both included.\n"
        "\n"
        "Exits with 3 and the message on stderr where the program would stop: a range that ends before it\n"
        "starts or spans more than 12 months, or journal dates that are not school days."),
    &Attendance});

} // namespace
