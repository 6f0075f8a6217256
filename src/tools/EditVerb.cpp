// The verb that runs a list of class-editing commands on a class file: the roster
// commands and the sorts, each given by its command name and what its dialog returns.

#include "document/CGDoc.h"
#include "document/RosterEditor.h"
#include "document/RosterSorter.h"
#include "model/CGBStudentRecord.h"
#include "tools/ToolRun.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>

namespace {

// What one operation answers: done, or why not. A stop is a message the teacher was shown
// (already on stderr); a failure is an operation that does not fit the class.
struct Outcome {
    enum Kind { Done, Stopped, Failed } kind = Done;
    QString why;
};

Outcome Result(bool done, const QString& why)
{
    return done ? Outcome{} : Outcome{Outcome::Failed, why};
}

// A core operation that refused: stopped when it told the teacher why, else failed.
Outcome Checked(bool done, std::size_t shownBefore, ToolRun& run, const QString& why)
{
    if (done)
        return {};
    return run.Prompt().Shown() > shownBefore ? Outcome{Outcome::Stopped, {}} : Outcome{Outcome::Failed, why};
}

int Row(const QJsonObject& op, const char* key = "row")
{
    return op.value(QLatin1String(key)).toInt(-1);
}

// The Student Information dialog of each new or reused row: the names given, in order.
void Name(CGDoc& doc, int row, const QJsonArray& names, int index)
{
    if (index >= names.size() || row < 0 || std::size_t(row) >= doc.m_students.size())
        return;
    const QJsonObject student = names[index].toObject();
    doc.m_students[std::size_t(row)]->SetName(student.value(QLatin1String("name")).toString());
    doc.m_students[std::size_t(row)]->SetIdNumber(student.value(QLatin1String("id")).toString());
}

Outcome AddStudents(ToolRun& run, CGDoc& doc, const QJsonObject& op)
{
    RosterEditor editor(doc);
    const QJsonArray students = op.value(QLatin1String("students")).toArray();
    const int empty = editor.OfferEmptyRow();
    if (empty >= 0) {
        Name(doc, empty, students, 0);
        doc.SetModified(true, true);
        return {};
    }
    const int count = op.value(QLatin1String("count")).toInt(1);
    const bool above = op.value(QLatin1String("position")).toString() == QLatin1String("above");
    const int at = above ? Row(op) : doc.m_studentCount;
    const std::size_t shown = run.Prompt().Shown();
    const Outcome outcome = Checked(editor.InsertStudents(at, count), shown, run,
        QStringLiteral("cannot insert %1 students at row %2").arg(count).arg(at));
    if (outcome.kind != Outcome::Done)
        return outcome;
    for (int i = 0; i < count; ++i)
        Name(doc, at + i, students, i);
    return {};
}

Outcome DeleteStudent(ToolRun& run, CGDoc& doc, const QJsonObject& op)
{
    // The web service is not reached from the tool; the question is still answered.
    const std::size_t shown = run.Prompt().Shown();
    return Checked(RosterEditor(doc).DeleteStudent(Row(op), nullptr), shown, run,
        QStringLiteral("no student at row %1").arg(Row(op)));
}

Outcome Archive(ToolRun&, CGDoc& doc, const QJsonObject& op, bool archived)
{
    return Result(RosterEditor(doc).SetArchived(Row(op), archived), QStringLiteral("no student at row %1").arg(Row(op)));
}

Outcome Sort(ToolRun& run, CGDoc& doc, const QJsonObject& op, RosterSorter::Key key, bool selection)
{
    const int first = selection ? Row(op, "first") : 0;
    const int last = selection ? Row(op, "last") + 1 : doc.m_studentCount;
    if (selection && (first < 0 || last <= first))
        return Result(false, QStringLiteral("a selection needs rows first <= last"));
    const std::size_t shown = run.Prompt().Shown();
    // A sort that finds nothing to do leaves the class as it was, as the command does; one
    // refused with a message stops.
    const bool sorted = RosterSorter(doc).Sort(key, first, last);
    return Checked(sorted || run.Prompt().Shown() == shown, shown, run, QString());
}

using Operation = std::function<Outcome(ToolRun&, CGDoc&, const QJsonObject&)>;

Operation SortOperation(RosterSorter::Key key, bool selection)
{
    return [key, selection](ToolRun& run, CGDoc& doc, const QJsonObject& op) {
        return Sort(run, doc, op, key, selection);
    };
}

const std::map<QString, Operation>& Operations()
{
    using Key = RosterSorter::Key;
    static const std::map<QString, Operation> operations = {
        {QStringLiteral("ID_CLASS_ADD_STUDENTS"), &AddStudents},
        {QStringLiteral("ID_CLASS_DELETE_STUDENT"), &DeleteStudent},
        {QStringLiteral("ID_CLASS_ARCHIVE_STUDENT"),
            [](ToolRun& run, CGDoc& doc, const QJsonObject& op) { return Archive(run, doc, op, true); }},
        {QStringLiteral("ID_CLASS_RESTORE_ARCHIVE"),
            [](ToolRun& run, CGDoc& doc, const QJsonObject& op) { return Archive(run, doc, op, false); }},
        {QStringLiteral("ID_CLASS_SORT_BY_NAME_ALL"), SortOperation(Key::Name, false)},
        {QStringLiteral("ID_CLASS_SORT_BY_NAME_SELECTION"), SortOperation(Key::Name, true)},
        {QStringLiteral("ID_CLASS_SORT_BY_ID_ALL"), SortOperation(Key::Id, false)},
        {QStringLiteral("ID_CLASS_SORT_BY_ID_SELECTION"), SortOperation(Key::Id, true)},
        {QStringLiteral("ID_CLASS_SORT_BY_RANK_ALL"), SortOperation(Key::Rank, false)},
        {QStringLiteral("ID_CLASS_SORT_BY_RANK_SELECTION"), SortOperation(Key::Rank, true)},
    };
    return operations;
}

int Edit(ToolRun& run)
{
    if (!run.Parse({QStringLiteral("answers")}) || run.Positional().size() != 3)
        return run.Usage();
    const QString answers = run.Option(QStringLiteral("answers"), QStringLiteral("yes"));
    if (answers != QLatin1String("yes") && answers != QLatin1String("no"))
        return run.Usage();
    run.Prompt().AnswerNo(answers == QLatin1String("no"));

    QFile file(run.Positional()[1]);
    if (!file.open(QIODevice::ReadOnly))
        return run.Fail(run.Positional()[1] + QStringLiteral(": ") + file.errorString());
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(file.readAll(), &error);
    if (!json.isArray())
        return run.Fail(run.Positional()[1] + QStringLiteral(": not a JSON array of operations ") + error.errorString());
    const QJsonArray ops = json.array();
    for (qsizetype i = 0; i < ops.size(); ++i) {
        if (!ops[i].isObject() || !Operations().count(ops[i].toObject().value(QLatin1String("command")).toString()))
            return run.Fail(QStringLiteral("operation %1: unknown command").arg(i + 1));
    }

    auto doc = run.Open(run.Positional()[0]);
    if (!doc)
        return ToolRun::Failed;
    for (qsizetype i = 0; i < ops.size(); ++i) {
        const QJsonObject op = ops[i].toObject();
        const Outcome outcome = Operations().at(op.value(QLatin1String("command")).toString())(run, *doc, op);
        if (outcome.kind == Outcome::Stopped)
            return run.Stop();
        if (outcome.kind == Outcome::Failed)
            return run.Fail(QStringLiteral("operation %1: %2").arg(i + 1).arg(outcome.why));
    }
    return run.Save(*doc, run.Positional()[2]);
}

const ToolVerbRegistration edit({QStringLiteral("edit"), QStringLiteral("IN OPS.json OUT [--answers yes|no]"),
    QStringLiteral(
        "Runs class-editing commands on the class file IN, in order, and saves the class to OUT.\n"
        "OPS.json is an array of operations, each an object with \"command\" (the command's name) and what\n"
        "its dialog or the selection would give. Rows are 0-based rows of the class list.\n"
        "  {\"command\": \"ID_CLASS_ADD_STUDENTS\", \"count\": N, \"position\": \"above\"|\"end\", \"row\": R,\n"
        "   \"students\": [{\"name\": \"Last, First\", \"id\": \"123\"}, ...]}\n"
        "      Add Students: when the class has an empty row (no name, no ID) the program asks whether to use\n"
        "      it; on Yes the first of \"students\" goes there. Otherwise N students (1 to 99, default 1) are\n"
        "      inserted above row R or at the end, taking the \"students\" in order.\n"
        "  {\"command\": \"ID_CLASS_DELETE_STUDENT\", \"row\": R}\n"
        "      Deletes the student; the question about the student's web information is answered too.\n"
        "  {\"command\": \"ID_CLASS_ARCHIVE_STUDENT\" | \"ID_CLASS_RESTORE_ARCHIVE\", \"row\": R}\n"
        "      Archives or restores the student; the class is not marked modified by these.\n"
        "  {\"command\": \"ID_CLASS_SORT_BY_NAME_ALL\" | \"ID_CLASS_SORT_BY_ID_ALL\" | \"ID_CLASS_SORT_BY_RANK_ALL\"}\n"
        "  {\"command\": \"ID_CLASS_SORT_BY_NAME_SELECTION\" | ..._ID_SELECTION | ..._RANK_SELECTION,\n"
        "   \"first\": F, \"last\": L}\n"
        "      Sorts the whole list or rows F to L; scores and seats follow their students.\n"
        "--answers yes|no answers every Yes/No question of the program (default yes); the questions and\n"
        "messages are printed on stderr. An unknown command or a row that is not in the class fails (exit 1)\n"
        "before OUT is written; an edit the program refuses with a message stops there (exit 3)."),
    &Edit});

} // namespace
