// The verb that runs a list of class-editing commands on a class file: the roster
// commands and the sorts, each given by its command name and what its dialog returns.

#include "document/AssignmentTransfer.h"
#include "document/CGDoc.h"
#include "document/RosterEditor.h"
#include "document/RosterSorter.h"
#include "document/StructureEditor.h"
#include "document/StudentTransfer.h"
#include "grading/GradingOptions.h"
#include "model/CGBCategory.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "tools/ToolOperations.h"
#include "tools/ToolRun.h"

#include <QJsonArray>
#include <QJsonObject>


namespace {

using Outcome = ToolOutcome;

// For edits whose refusal is judged by the return value alone: a refusal fails with `why`,
// whatever the prompt has shown. Checked is the counterpart for edits that may show a message.
Outcome Result(bool done, const QString& why)
{
    return done ? Outcome{} : Outcome{Outcome::Failed, why};
}

// A core operation that refused: stopped when it told the teacher why, else failed.
Outcome Checked(bool done, std::size_t shownBefore, ToolRun& run, const QString& why)
{
    if (done)
        return {};
    // The count of messages tells the two refusals apart. If it was 2 before the edit and is 3
    // now, the program has already explained itself and the outcome carries no text; if it is
    // still 2, `why` is the only explanation. The caller must therefore take shownBefore before it
    // runs the edit.
    return run.Prompt().Shown() > shownBefore ? Outcome{Outcome::Stopped, {}} : Outcome{Outcome::Failed, why};
}

// The fields whose values are numbers; the list checks them before the class is opened.
const ToolField kFields[] = {
    {"row", ToolNumber::Index()},
    {"first", ToolNumber::Index()},
    {"last", ToolNumber::Index()},
    {"column", ToolNumber::Index()},
    {"category", ToolNumber::Index()},
    {"subject", ToolNumber::Index()},
    {"count", ToolNumber::Whole()},
    {"assignments", ToolNumber::Whole()},
    {"limit", ToolNumber::Whole()},
    {"width", ToolNumber::Whole()},
    {"weights", ToolNumber::Whole(), ToolField::Shape::List},
};

// A field counted from 1 as it was given (`fallback` when not given).
int Given(const QJsonObject& op, const char* key, int fallback = 0)
{
    // toInt gives the fallback for a missing field, and also for a value that is not a whole
    // number. The fields in kFields are checked for that beforehand, so here the fallback stands
    // for "not given".
    return op.value(QLatin1String(key)).toInt(fallback);
}

// The 0-based index of a field counted from 1 (-1 when not given, or fallback - 1).
int Index(const QJsonObject& op, const char* key = "row", int fallback = 0)
{
    // Row 3 becomes index 2. A missing field gives 0 - 1 = -1, which the edits are left to refuse
    // as no such row. The fallback counts from 1 as well, so a fallback of 1 gives index 0.
    return Given(op, key, fallback) - 1;
}

// The Student Information dialog of each new or reused row: the names given, in order.
void Name(CGDoc& doc, int row, const QJsonArray& names, int index)
{
    // Rows beyond the end of the names given keep what they hold, so "students" may be shorter
    // than the count.
    if (index >= names.size() || row < 0 || std::size_t(row) >= doc.m_students.size())
        return;
    // Both fields are written even when the object lacks one, and a missing one becomes empty.
    // They must be JSON strings: toString gives an empty text for a number, so an ID of 123
    // without quotes is lost.
    const QJsonObject student = names[index].toObject();
    doc.m_students[std::size_t(row)]->SetName(student.value(QLatin1String("name")).toString());
    doc.m_students[std::size_t(row)]->SetIdNumber(student.value(QLatin1String("id")).toString());
}

Outcome AddStudents(ToolRun& run, CGDoc& doc, const QJsonObject& op)
{
    RosterEditor editor(doc);
    const QJsonArray students = op.value(QLatin1String("students")).toArray();
    // The empty row is offered before anything is inserted. A negative answer means there is no
    // row to reuse, and the insertion below goes on.
    const int empty = editor.OfferEmptyRow();
    if (empty >= 0) {
        // Only the first of "students" is used on this path; "count", "position" and "row" are not
        // looked at.
        Name(doc, empty, students, 0);
        // The names were written straight into the records, with no insertion by the editor, so
        // the change is marked here.
        doc.SetModified(true, true);
        return {};
    }
    const int count = op.value(QLatin1String("count")).toInt(1);
    const bool above = op.value(QLatin1String("position")).toString() == QLatin1String("above");
    // "above" with row 4 inserts at index 3, so the old row 4 moves down. Any other position, or
    // none, means the end: index 20 in a class of 20. The value is fixed before the insertion
    // changes m_studentCount.
    const int at = above ? Index(op) : doc.m_studentCount;
    const std::size_t shown = run.Prompt().Shown();
    // The message adds 1 to the index to speak of rows as the operation does.
    const Outcome outcome = Checked(editor.InsertStudents(at, count, *doc.SubjectInFront()), shown, run,
        QStringLiteral("cannot insert %1 students at row %2").arg(count).arg(at + 1));
    // Names may be filled in only once the rows exist; after a refusal these indexes could belong
    // to other students.
    if (outcome.kind != Outcome::Done)
        return outcome;
    // The new rows lie together from `at`: three students added at index 20 are rows 20, 21 and
    // 22.
    for (int i = 0; i < count; ++i)
        Name(doc, at + i, students, i);
    return {};
}

Outcome DeleteStudent(ToolRun& run, CGDoc& doc, const QJsonObject& op)
{
    // The web service is not reached from the tool; the question is still answered.
    const std::size_t shown = run.Prompt().Shown();
    // The null pointer stands where the web service would be passed. The text about the row is
    // used only when the deletion was refused without anything being shown.
    return Checked(RosterEditor(doc).DeleteStudent(Index(op), nullptr, *doc.SubjectInFront()), shown, run,
        QStringLiteral("no student at row %1").arg(Given(op, "row")));
}

// Serves both the archive and the restore command; the table sets `archived` to true for one and
// false for the other.
Outcome Archive(ToolRun&, CGDoc& doc, const QJsonObject& op, bool archived)
{
    return Result(RosterEditor(doc).SetArchived(Index(op), archived),
        QStringLiteral("no student at row %1").arg(Given(op, "row")));
}

Outcome Sort(ToolRun& run, CGDoc& doc, const QJsonObject& op, RosterSorter::Key key, bool selection)
{
    // Rows "first" to "last", both included, counted from 1: the 0-based rows first - 1 up
    // to (not including) last.
    const int first = selection ? Index(op, "first") : 0;
    // Rows 3 to 7 give first = 2 and last = 7, so the indexes 2 to 6 are sorted. Without a
    // selection the range is 0 up to the number of students.
    const int last = selection ? Given(op, "last") : doc.m_studentCount;
    // Also catches missing fields, as first is then -1 and last 0. A single row passes: 5 to 5
    // gives 4 and 5. Rows given in reverse, such as 5 to 4, give 4 and 4 and are refused.
    if (selection && (first < 0 || last <= first || last > doc.m_studentCount))
        return Result(false, QStringLiteral("the class has no rows %1 to %2").arg(first + 1).arg(last));
    const std::size_t shown = run.Prompt().Shown();
    // A sort that finds nothing to do leaves the class as it was, as the command does; one
    // refused with a message stops.
    const bool sorted = RosterSorter(doc).Sort(key, first, last, *doc.SubjectInFront());
    // Counts as done when the sort succeeded or when nothing was shown. What is left is a refusal
    // with a message, which Checked turns into a stop, so the empty text is not used.
    return Checked(sorted || run.Prompt().Shown() == shown, shown, run, QString());
}

AssignmentColumnsChoice ColumnsChoice(const QJsonObject& op)
{
    // Category and count default to 1. The last member is true for the end of the category, and
    // only the exact word "selection" makes it false, so a missing or misspelt position means the
    // end.
    return {Given(op, "category", 1), op.value(QLatin1String("count")).toInt(1),
        op.value(QLatin1String("position")).toString() != QLatin1String("selection")};
}

// A weighted subject's weights after a category was added or removed, as the weights
// dialog would enter them; refused weights stop at the program's message.
Outcome Weights(ToolRun& run, CGDoc& doc, const QJsonObject& op)
{
    // An unweighted subject needs no weights, and any given in the operation are ignored without a
    // message.
    if (!doc.SubjectInFront() || !doc.SubjectInFront()->m_weighted)
        return {};
    std::vector<int> percents;
    // The order of the array is kept, one number after another. If "weights" is missing the list
    // is empty, and it is left to ApplyCategoryWeights to accept or refuse that.
    for (const QJsonValue& weight : op.value(QLatin1String("weights")).toArray())
        percents.push_back(weight.toInt());
    const std::size_t shown = run.Prompt().Shown();
    return Checked(
        GradingOptions::ApplyCategoryWeights(*doc.SubjectInFront(), percents, doc.Program().prompt), shown,
        run, QString());
}

// Runs a structure edit; a refusal with a message stops, one without fails.
Outcome Structure(ToolRun& run, const std::function<bool()>& edit, const QString& why)
{
    // Taken before edit() runs, which is why the edit arrives as a function and not as a finished
    // result: a message shown earlier in the run must not count as this edit's refusal.
    const std::size_t shown = run.Prompt().Shown();
    return Checked(edit(), shown, run, why);
}

Outcome AddAssignments(ToolRun& run, CGDoc& doc, const QJsonObject& op)
{
    CGBSubject& subject = *doc.SubjectInFront();
    // The column goes in as an index from 0 here, unlike in DeleteAssignments: column 5 is passed
    // as 4, and a missing column as -1.
    return Structure(run,
        [&] { return StructureEditor(doc).AddAssignments(subject, ColumnsChoice(op), Index(op, "column")); },
        QStringLiteral("count must be 1 to 99"));
}

Outcome DeleteAssignments(ToolRun& run, CGDoc& doc, const QJsonObject& op)
{
    CGBSubject& subject = *doc.SubjectInFront();
    // DeleteAssignments takes the column as counted from 1: column 5 stays 5, and a missing one is
    // 0. Using Index here, as for adding, would shift the deletion by one column.
    return Structure(run,
        [&] { return StructureEditor(doc).DeleteAssignments(subject, ColumnsChoice(op), Given(op, "column")); },
        QStringLiteral("no such columns"));
}

Outcome AddCategory(ToolRun& run, CGDoc& doc, const QJsonObject& op)
{
    const QString name = op.value(QLatin1String("name")).toString();
    // Ten columns when the operation does not say, while a number it does give is left to
    // AddCategory to judge.
    const int assignments = op.value(QLatin1String("assignments")).toInt(10);
    CGBSubject& subject = *doc.SubjectInFront();
    const Outcome added = Structure(run, [&] { return StructureEditor(doc).AddCategory(subject, name, assignments); },
        QStringLiteral("assignments must be 1 to 99"));
    // Weights come second because they are meant for the categories as they are after the
    // addition. If they are refused, the category has already been added to the class in memory.
    return added.kind == Outcome::Done ? Weights(run, doc, op) : added;
}

Outcome DeleteCategory(ToolRun& run, CGDoc& doc, const QJsonObject& op)
{
    CGBSubject& subject = *doc.SubjectInFront();
    // The category counts from 1, and a missing one is passed as 0. No text is supplied for a
    // refusal, so one that shows no message fails without an explanation.
    const Outcome deleted
        = Structure(run, [&] { return StructureEditor(doc).DeleteCategory(subject, Given(op, "category")); }, QString());
    // As with adding, the weights describe the categories that remain, so they are applied only
    // after the deletion has succeeded.
    return deleted.kind == Outcome::Done ? Weights(run, doc, op) : deleted;
}

Outcome DeleteSubject(ToolRun& run, CGDoc& doc, const QJsonObject& op)
{
    const int subject = Index(op, "subject");
    const std::size_t shown = run.Prompt().Shown();
    // False covers a declined question as well as a refusal, and the lines below have to tell them
    // apart.
    if (StructureEditor(doc).DeleteSubject(subject))
        return {};
    // Answering No to the confirmation leaves the class as it was.
    const bool declined = run.Prompt().Shown() > shown && doc.m_subjects.size() > 1 && subject >= 0
        && std::size_t(subject) < doc.m_subjects.size();
    // Index took 1 off, so 1 is added back for the message: "subject": 5 is reported as 5.
    return declined ? Outcome{} : Checked(false, shown, run, QStringLiteral("no subject %1").arg(subject + 1));
}

Outcome ChangeCategoryInfo(ToolRun& run, CGDoc& doc, const QJsonObject& op)
{
    std::vector<CategoryInfoRow> rows;
    // The rows are matched to the categories by position, so their order in the array matters.
    for (const QJsonValue& value : op.value(QLatin1String("categories")).toArray()) {
        const QJsonObject row = value.toObject();
        // The width is read as a JSON string. A missing width, or one given as a bare number,
        // becomes "0", the automatic width; a missing "excluded" is false.
        rows.push_back({row.value(QLatin1String("name")).toString(), row.value(QLatin1String("width")).toString(QStringLiteral("0")),
            row.value(QLatin1String("excluded")).toBool()});
    }
    bool weightsToEdit = false;
    // The editor sets weightsToEdit, which tells whether the weights have to be entered again. It
    // has a meaning only when the call succeeded.
    if (!StructureEditor(doc).ChangeCategoryInfo(*doc.SubjectInFront(), rows, weightsToEdit))
        return Result(false, QStringLiteral("one row per category of the subject is needed"));
    // Weights given in the operation are passed over when the change does not call for them.
    return weightsToEdit ? Weights(run, doc, op) : Outcome{};
}

Outcome ChangeSubjectInfo(ToolRun&, CGDoc& doc, const QJsonObject& op)
{
    QStringList names;
    // An entry that is not a string becomes an empty name but keeps its place, so the names after
    // it still meet their own subjects.
    for (const QJsonValue& name : op.value(QLatin1String("names")).toArray())
        names << name.toString();
    return Result(StructureEditor(doc).ChangeSubjectNames(names), QStringLiteral("one name per subject is needed"));
}

Outcome ChangeStudentColumn(ToolRun&, CGDoc& doc, const QJsonObject& op)
{
    // A field left out is set to its default, 35 or 125, and does not keep the class's present
    // value. To change just one of the two, give both.
    return Result(StructureEditor(doc).ChangeStudentColumn(op.value(QLatin1String("limit")).toInt(35),
                      op.value(QLatin1String("width")).toInt(125)),
        QStringLiteral("the limit must be 3 to 35 and the width 10 to 300"));
}

Outcome TransferStudentIn(ToolRun& run, CGDoc& doc, const QJsonObject& op)
{
    const std::size_t shown = run.Prompt().Shown();
    const QString text = op.value(QLatin1String("text")).toString();
    // The row is passed as an index from 0, while the message repeats the number as it was given.
    return Checked(StudentTransfer(doc).StudentsIn(text, Index(op), *doc.SubjectInFront()), shown, run,
        QStringLiteral("no student at row %1").arg(Given(op, "row")));
}

Outcome TransferAssignmentIn(ToolRun& run, CGDoc& doc, const QJsonObject& op)
{
    const int k = Given(op, "category", 1);
    CGBSubject* subject = doc.SubjectInFront();
    // The range is tested before Category(k) is called, and k counts from 1 there. With no subject
    // or a number out of range the pointer stays null and the operation fails below, before it is
    // dereferenced.
    CGBCategory* category = subject && k >= 1 && k <= subject->m_categoryCount ? subject->Category(k) : nullptr;
    if (!category)
        return Result(false, QStringLiteral("no category %1").arg(k));
    const std::size_t shown = run.Prompt().Shown();
    // The column defaults to 1, hence index 0. The category is passed by reference, so it must
    // have been found by now, and the program's prompt is handed over so that its messages are
    // counted against `shown`.
    return Checked(AssignmentTransfer::ColumnsIn(op.value(QLatin1String("text")).toString(), *category, Index(op, "column", 1), doc.Program().prompt),
        shown, run, QStringLiteral("no column %1").arg(Given(op, "column", 1)));
}

ToolOperation SortOperation(RosterSorter::Key key, bool selection)
{
    // Key and selection are captured by value, because the returned function lives on in the
    // operations table after this call has ended.
    return [key, selection](ToolRun& run, CGDoc& doc, const QJsonObject& op) {
        return Sort(run, doc, op, key, selection);
    };
}

// The table is built on the first call and then kept for the rest of the program, so the reference
// returned stays valid.
const ToolOperationTable& Operations()
{
    using Key = RosterSorter::Key;
    // Maps the text of "command" to the function that carries it out. Functions with the common
    // signature go in directly; those needing a fixed extra argument are wrapped in a lambda. A
    // new operation that reads a number under a new field name also needs that name in kFields, or
    // the number is not checked before the class is opened.
    static const ToolOperationTable operations = {
        {QStringLiteral("ID_CLASS_ADD_STUDENTS"), &AddStudents},
        {QStringLiteral("ID_CLASS_DELETE_STUDENT"), &DeleteStudent},
        {QStringLiteral("ID_CLASS_ARCHIVE_STUDENT"),
            [](ToolRun& run, CGDoc& doc, const QJsonObject& op) { return Archive(run, doc, op, true); }},
        {QStringLiteral("ID_CLASS_RESTORE_ARCHIVE"),
            [](ToolRun& run, CGDoc& doc, const QJsonObject& op) { return Archive(run, doc, op, false); }},
        {QStringLiteral("ID_CLASS_ADD_ASSIGNMENTS"), &AddAssignments},
        {QStringLiteral("ID_CLASS_DELETE_ASSIGNMENTS"), &DeleteAssignments},
        {QStringLiteral("ID_CLASS_ADD_CATEGORY"), &AddCategory},
        {QStringLiteral("ID_CLASS_DELETE_CATEGORY"), &DeleteCategory},
        {QStringLiteral("ID_CLASS_DELETE_SUBJECT"), &DeleteSubject},
        {QStringLiteral("ID_CLASS_CHANGE_CATEGORY_INFO"), &ChangeCategoryInfo},
        {QStringLiteral("ID_CLASS_CHANGE_SUBJECT_INFO"), &ChangeSubjectInfo},
        {QStringLiteral("ID_CLASS_CHANGE_STUDENT_COLUMN"), &ChangeStudentColumn},
        {QStringLiteral("ID_TRANSFER_STUDENT_IN"), &TransferStudentIn},
        {QStringLiteral("ID_TRANSFER_ASSIGNMENT_IN"), &TransferAssignmentIn},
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
    // Three names are needed, in the order IN, OPS.json, OUT.
    if (!run.Parse({QStringLiteral("answers")}) || run.Positional().size() != 3)
        return run.Usage();
    // The table and the field list go in together: kFields serves to check the numbers,
    // Operations() to find the function for each command.
    return ToolOperations::RunOnClass(run, Operations(), kFields);
}

// The text contains one place marker, %1, filled by arg() at the end with the grid character
// width. A percent sign followed by a digit must not be added elsewhere in the text, since arg()
// would take it for a marker. The defaults and limits quoted here are typed out, so they have to
// be kept in step with the functions above.
const ToolVerbRegistration edit({QStringLiteral("edit"), QStringLiteral("IN OPS.json OUT [--answers yes|no]"),
    QStringLiteral(
        "Runs class-editing commands on the class file IN, in order, and saves the class to OUT.\n"
        "OPS.json is an array of operations, each an object with \"command\" (the command's name) and what\n"
        "its dialog or the selection would give. Rows, columns, categories and subjects count from 1; a\n"
        "number that is not a whole number (\"3\", 2.5, null), or 0 where counting starts at 1, is refused\n"
        "(exit 2) before the class is opened.\n"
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
        "      Sorts the whole list or rows F to L (both included); scores and seats follow their students.\n"
        "  {\"command\": \"ID_CLASS_ADD_ASSIGNMENTS\" | \"ID_CLASS_DELETE_ASSIGNMENTS\", \"category\": K, \"count\": N,\n"
        "   \"position\": \"end\"|\"selection\", \"column\": C}\n"
        "      Adds N columns (1 to 99) to category K (default 1) at its end or before column C, or removes N\n"
        "      columns from its end or from column C on, in the current subject.\n"
        "  {\"command\": \"ID_CLASS_ADD_CATEGORY\", \"name\": \"Labs\", \"assignments\": N, \"weights\": [40, 60]}\n"
        "  {\"command\": \"ID_CLASS_DELETE_CATEGORY\", \"category\": K, \"weights\": [100]}\n"
        "      Adds or deletes a category; in a weighted subject the weights of its categories afterwards, in\n"
        "      whole percent, must total 100 (else the program's message stops the run).\n"
        "  {\"command\": \"ID_CLASS_DELETE_SUBJECT\", \"subject\": S}\n"
        "      Deletes subject S after the program's question; the last subject is kept.\n"
        "  {\"command\": \"ID_CLASS_CHANGE_CATEGORY_INFO\",\n"
        "   \"categories\": [{\"name\": \"Quizzes\", \"width\": \"0\", \"excluded\": false}, ...], \"weights\": [..]}\n"
        "      One row per category of the current subject: its name, its cell width in characters (\"0\":\n"
        "      automatic) and whether it is left out of the averages. The tool counts a character as\n"
        "      %1 pixels, the width of \"Y\" in Arial of 10 points at 96 dots per inch, the grid font of a\n"
        "      window on a screen over 1000 pixels wide; a class window counts in the \"Y\" of the grid font\n"
        "      it shows. When an exclusion changes in a weighted subject, \"weights\" are entered as the\n"
        "      weights dialog would.\n"
        "  {\"command\": \"ID_CLASS_CHANGE_SUBJECT_INFO\", \"names\": [\"Math\", ...]}\n"
        "      Renames every subject, in order (14 characters each).\n"
        "  {\"command\": \"ID_CLASS_CHANGE_STUDENT_COLUMN\", \"limit\": 3..35, \"width\": 10..300}\n"
        "      The name's character limit and the name column's width in pixels (kept at 250 at most).\n"
        "  {\"command\": \"ID_TRANSFER_STUDENT_IN\", \"row\": R, \"text\": \"...\"}\n"
        "  {\"command\": \"ID_TRANSFER_ASSIGNMENT_IN\", \"category\": K, \"column\": C, \"text\": \"...\"}\n"
        "      Transfer Student In over the rows from R, or Transfer Assignment In over the columns\n"
        "      from C of category K, of a transfer text as Transfer Student Out and Transfer Assignment Out\n"
        "      put it on the clipboard (a tab after every field, \\u000b after every record). A text that is\n"
        "      not whole, or scores of a class of another structure, stop at the program's message.\n"
        "--answers yes|no answers every Yes/No question of the program (default yes); the questions and\n"
        "messages are printed on stderr. An unknown command or a row or selection that is not in the class\n"
        "fails (exit 1)\n"
        "before OUT is written; an edit the program refuses with a message stops there (exit 3).")
        .arg(ToolRun::kCharWidths.grid),
    &Edit});

} // namespace
