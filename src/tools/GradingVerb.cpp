// The verb that sets the grading options of a class as the Grading menu's commands do,
// each given by its command name and what its dialog returns.

#include "document/CGDoc.h"
#include "document/SubjectAveragesSwitch.h"
#include "grading/CategoryWeightsStep.h"
#include "grading/EarlierPeriodAverage.h"
#include "grading/GradingOptions.h"
#include "grading/TermWeightsStep.h"
#include "model/CGBSubject.h"
#include "tools/ToolChoice.h"
#include "tools/ToolOperations.h"
#include "tools/ToolRun.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

using Outcome = ToolOutcome;

// A dialog's numbers, or none (Cancel) when the value is not an array.
std::optional<std::vector<int>> Numbers(const QJsonValue& given)
{
    // An empty array is still an answer and gives an empty list. Only null, a missing value or
    // another type counts as Cancel.
    if (!given.isArray())
        return std::nullopt;
    std::vector<int> numbers;
    for (const QJsonValue& value : given.toArray())
        numbers.push_back(value.toInt());
    return numbers;
}

// A missing key yields an undefined value, which is not an array, so leaving the field out cancels
// the dialog just as null does.
std::optional<std::vector<int>> Numbers(const QJsonObject& op, const char* key)
{
    return Numbers(op.value(QLatin1String(key)));
}

// An operation whose value the class has no place for.
Outcome NoSuchChoice()
{
    // Used where the grading code reports by a false result that it could not apply the value.
    return {Outcome::Failed, QStringLiteral("the class has no such choice")};
}

// The subject the commands act on (ChooseSubject).
CGBSubject& Chosen(CGDoc& doc)
{
    // Dereferenced without a check, so an operation may run only after ChooseSubject has put a
    // subject in front.
    return *doc.SubjectInFront();
}

// The weights dialog answered once with the operation's "weights" (none: Cancel); weights
// the program refuses stop the run where the dialog would come back.
Outcome EnterWeights(ToolRun& run, CGDoc& doc, const QJsonObject& op)
{
    const std::optional<std::vector<int>> weights = Numbers(op, "weights");
    // EditOnce returns false both for Cancel and for refused weights. The count of messages taken
    // before the call tells the two apart afterwards.
    const std::size_t shown = run.Prompt().Shown();
    const bool accepted = CategoryWeightsStep::EditOnce(
        Chosen(doc), [&weights](const auto&) { return weights; }, doc.Program().prompt);
    // Say two messages were shown before. Refused weights raise the count to three, which gives
    // Stopped; a cancelled dialog leaves it at two, which gives Done. This holds only while the
    // class's prompt and run.Prompt() count the same messages.
    return accepted || run.Prompt().Shown() == shown ? Outcome::Done : Outcome::Stopped;
}

// Asks for weights only when the stored ones need it; otherwise the operation's "weights" are
// ignored. Cancel counts as Done in EnterWeights, so the subject is switched with its stored
// weights, while a refusal returns before the switch.
Outcome Weighted(ToolRun& run, CGDoc& doc, const QJsonObject& op)
{
    if (GradingOptions::WeightsNeedEditing(Chosen(doc)) && EnterWeights(run, doc, op).kind != Outcome::Done)
        return Outcome::Stopped;
    GradingOptions::SwitchToWeighted(doc, Chosen(doc));
    return Outcome::Done;
}

Outcome CategoryWeights(ToolRun& run, CGDoc& doc, const QJsonObject& op)
{
    // A subject graded by points has no weights to edit here: the operation does nothing and still
    // counts as done, so the operations after it go on.
    if (!Chosen(doc).m_weighted)
        return Outcome::Done;
    const Outcome entered = EnterWeights(run, doc, op);
    // Runs whatever the dialog gave, Cancel and refusal included; the outcome was kept above so
    // that it can be returned afterwards.
    GradingOptions::Recalculate(doc, &Chosen(doc));
    return entered;
}

// The flags go by position, one per category in order. A missing "excluded" becomes an empty list,
// and a value that is not true or false is read as false.
Outcome ExcuseCategories(ToolRun&, CGDoc& doc, const QJsonObject& op)
{
    std::vector<bool> excluded;
    for (const QJsonValue& value : op.value(QLatin1String("excluded")).toArray())
        excluded.push_back(value.toBool());
    const std::optional<std::vector<int>> weights = Numbers(op, "weights");
    // The callback stands in for the weights dialog and is used only if SetExcludedCategories asks
    // for weights; without "weights" it answers with Cancel.
    CategoryWeightsStep::SetExcludedCategories(
        doc, Chosen(doc), excluded, [&weights](const auto&) { return weights; }, doc.Program().prompt);
    return Outcome::Done;
}

Outcome DropLowScore(ToolRun&, CGDoc& doc, const QJsonObject& op)
{
    // Cancel is not told apart here: missing "counts" are passed on as an empty list.
    GradingOptions::SetDropCounts(doc, Chosen(doc), Numbers(op, "counts").value_or(std::vector<int>{}));
    return Outcome::Done;
}

Outcome DecimalPlaces(ToolRun&, CGDoc& doc, const QJsonObject& op)
{
    // The fallback is -1 and not 0, because 0 places is a real choice and a forgotten field must
    // not select it.
    const int places = op.value(QLatin1String("places")).toInt(-1);
    return GradingOptions::SetDecimalPlaces(doc, Chosen(doc), places) ? Outcome::Done : NoSuchChoice();
}

// One entry of "subjects" per subject in order: its weights, or null for Cancel.
Outcome PeriodWeights(ToolRun&, CGDoc& doc, const QJsonObject& op)
{
    const QJsonArray subjects = op.value(QLatin1String("subjects")).toArray();
    // Runs over the subjects of the class, not over the entries given. With [[40, 60], null] and
    // three subjects, the first takes its weights, the second is cancelled by null and the third
    // by its missing entry; entries beyond the last subject are never read.
    for (std::size_t s = 0; s < doc.m_subjects.size(); ++s) {
        std::optional<std::vector<int>> weights = Numbers(subjects.at(qsizetype(s)));
        if (!weights)
            continue;
        // Hands the weights over once and leaves none behind. If the form is asked again after a
        // refusal, the second answer is Cancel, so the same refused numbers cannot go round for
        // ever.
        const auto once = [&weights](const TermWeightsStep::Form&) { return std::exchange(weights, std::nullopt); };
        // Leaves before the recalculation below, with the subjects already passed keeping their
        // new weights in doc.
        if (!TermWeightsStep::EditSubject(doc, *doc.m_subjects[s], once, doc.Program().prompt))
            return Outcome::Stopped;
    }
    // Once after the loop is enough, as no step in it reads the recalculated grades.
    GradingOptions::Recalculate(doc, &Chosen(doc));
    return Outcome::Done;
}

// The average has to be a JSON string such as "90%": toString turns a bare number into empty text.
Outcome PreviousAverage(ToolRun&, CGDoc& doc, const QJsonObject& op)
{
    // Row and period count from 1; not given, they name none.
    const bool changed = EarlierPeriodAverage::Change(doc, Chosen(doc), op.value(QLatin1String("row")).toInt(0) - 1,
        op.value(QLatin1String("period")).toInt(0) - 1, op.value(QLatin1String("average")).toString());
    return changed ? Outcome::Done : NoSuchChoice();
}

// The switches without a dialog.
Outcome UnweightedPoints(ToolRun&, CGDoc& doc, const QJsonObject&)
{
    GradingOptions::SwitchToUnweighted(doc, Chosen(doc));
    return Outcome::Done;
}

// Turns the present setting over instead of setting a value, so the result depends on what the
// class file held, and giving the command twice cancels itself out.
Outcome ExcuseEmptyCategories(ToolRun&, CGDoc& doc, const QJsonObject&)
{
    GradingOptions::ToggleExcuseEmptyCategories(doc, &Chosen(doc));
    return Outcome::Done;
}

// Takes no subject, unlike the other switches: the setting belongs to the whole class.
Outcome SubjectAverages(ToolRun&, CGDoc& doc, const QJsonObject&)
{
    SubjectAveragesSwitch::Toggle(doc);
    return Outcome::Done;
}

// The keys are the "command" strings of OPS.json. All handlers share one signature to fit the
// table, which is why several leave the run or the operation unnamed. A handler that reads a new
// numeric field also needs a row in kFields, or the number is not checked beforehand.
const ToolOperationTable& Operations()
{
    // Built on the first call and kept, so the reference returned stays valid.
    static const ToolOperationTable operations = {
        {QStringLiteral("ID_GRADING_DROP_LOW_SCORE"), &DropLowScore},
        {QStringLiteral("ID_GRADING_WEIGHTED_CATEGORIES"), &Weighted},
        {QStringLiteral("ID_GRADING_UNWEIGHTED_POINTS"), &UnweightedPoints},
        {QStringLiteral("ID_GRADING_CATEGORY_WEIGHTS"), &CategoryWeights},
        {QStringLiteral("ID_GRADING_EXCUSE_CATEGORIES"), &ExcuseCategories},
        {QStringLiteral("ID_GRADING_EXCUSE_EMPTY_CATEGORIES"), &ExcuseEmptyCategories},
        {QStringLiteral("ID_GRADING_SHOW_DECIMAL_PLACES"), &DecimalPlaces},
        {QStringLiteral("ID_GRADING_PERIOD_WEIGHTS"), &PeriodWeights},
        {QStringLiteral("ID_GRADING_DISPLAY_SUBJECT_AVERAGES"), &SubjectAverages},
        {QStringLiteral("PREVIOUS_AVERAGE"), &PreviousAverage},
    };
    return operations;
}

// The fields whose values are numbers; the list checks them before the class is opened.
const ToolField kFields[] = {
    {"row", ToolNumber::Index()},
    {"period", ToolNumber::Index()},
    {"places", ToolNumber::Whole()},
    {"weights", ToolNumber::Whole(), ToolField::Shape::List},
    {"counts", ToolNumber::Whole(), ToolField::Shape::List},
    {"subjects", ToolNumber::Whole(), ToolField::Shape::ListOfLists},
};

// Makes the subject the commands act on current: Done, or the exit code after a usage or
// failure line.
int ChooseSubject(ToolRun& run, CGDoc& doc)
{
    // The lookup counts from 1 and the vector from 0, so --subject 2 reads element 1. The default
    // "1" makes the first subject current when the option is absent. An empty slot gives an empty
    // name.
    const std::optional<int> s = ToolChoice::Option(run, QStringLiteral("subject"), QStringLiteral("1"),
        int(doc.m_subjects.size()),
        [&doc](int i) { return doc.m_subjects[std::size_t(i - 1)] ? doc.m_subjects[std::size_t(i - 1)]->m_name : QString(); });
    if (!s)
        return ToolRun::UsageError;
    // Zero is tested first, as it would otherwise index before the start of the vector. An empty
    // slot is refused here because the next line dereferences it.
    if (*s == 0 || !doc.m_subjects[std::size_t(*s - 1)])
        return run.Fail(QStringLiteral("the class has no subject ") + run.Option(QStringLiteral("subject")));
    // This is what Chosen relies on: SubjectInFront gives this subject to every operation that
    // follows.
    doc.ShowSubject(*doc.m_subjects[std::size_t(*s - 1)]);
    return ToolRun::Done;
}

int Grading(ToolRun& run)
{
    if (!run.Parse({QStringLiteral("answers"), QStringLiteral("subject")}) || run.Positional().size() != 3)
        return run.Usage();
    // The subject is chosen through a callback because it can only be resolved against the opened
    // class, and RunOnClass does the opening.
    return ToolOperations::RunOnClass(run, Operations(), kFields, [&run](CGDoc& doc) { return ChooseSubject(run, doc); });
}

// Registers the verb when the object is constructed. The help describes the fields by hand, so it
// has to follow changes to Operations() and kFields.
const ToolVerbRegistration grading({QStringLiteral("grading"), QStringLiteral("IN OPS.json OUT [--subject S] [--answers yes|no]"),
    QStringLiteral(
        "Sets the grading options of the class file IN as the Grading menu does, in order, and saves the class\n"
        "to OUT. The commands act on subject S (a 1-based number or a name; default 1). OPS.json is an array of\n"
        "operations, each an object with \"command\" and what its dialog would give:\n"
        "  {\"command\": \"ID_GRADING_DROP_LOW_SCORE\", \"counts\": [1, 0, 2]}\n"
        "      How many low scores each category drops.\n"
        "  {\"command\": \"ID_GRADING_WEIGHTED_CATEGORIES\", \"weights\": [50, 30, 20]}\n"
        "  {\"command\": \"ID_GRADING_CATEGORY_WEIGHTS\", \"weights\": [50, 30, 20]}\n"
        "      Weights the subject's categories; the weights (whole percent, one per category that counts) are\n"
        "      entered when the stored ones do not total 100, or always by Category Weights. Without\n"
        "      \"weights\" the dialog is cancelled and the stored weights stand. Weights that do not total 100\n"
        "      stop the run at the program's message.\n"
        "  {\"command\": \"ID_GRADING_UNWEIGHTED_POINTS\"}\n"
        "      Grades the subject by total points; its weights are kept.\n"
        "  {\"command\": \"ID_GRADING_EXCUSE_CATEGORIES\", \"excluded\": [false, true], \"weights\": [100]}\n"
        "      Leaves the checked categories out of the grades; a weighted subject whose exclusions change takes\n"
        "      \"weights\" once.\n"
        "  {\"command\": \"ID_GRADING_EXCUSE_EMPTY_CATEGORIES\"}\n"
        "  {\"command\": \"ID_GRADING_DISPLAY_SUBJECT_AVERAGES\"}\n"
        "      Turn the switch over.\n"
        "  {\"command\": \"ID_GRADING_SHOW_DECIMAL_PLACES\", \"places\": 0|1|2}\n"
        "  {\"command\": \"ID_GRADING_PERIOD_WEIGHTS\", \"subjects\": [[40, 60], null]}\n"
        "      The weight of each grading period, earlier ones first, for each subject in order; null or a\n"
        "      missing entry cancels that subject's dialog. Weights that do not total 100 (two periods) or 200\n"
        "      (more) stop the run at the program's message.\n"
        "  {\"command\": \"PREVIOUS_AVERAGE\", \"row\": R, \"period\": P, \"average\": \"90%\"}\n"
        "      Changes the average the student of row R carries from earlier period P (both from 1).\n"
        "--answers yes|no answers the program's Yes/No questions (default yes); questions and messages are\n"
        "printed on stderr. A number that is not a whole number (\"3\", 2.5, null), or 0 for a row or period,\n"
        "is refused (exit 2) before the class is opened. An unknown command or a choice the class does not\n"
        "have fails (exit 1) before OUT is written."),
    &Grading});

} // namespace
