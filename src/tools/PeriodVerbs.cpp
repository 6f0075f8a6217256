// The verbs that make a new class file from a class and name a class: new-period, clone
// and class-info, and close, which closes a class as its window does.

#include "document/CGDoc.h"
#include "document/ClassCopier.h"
#include "document/ClassInfoChoice.h"
#include "tools/ToolRun.h"

namespace {

const QStringList kInfoOptions = {QStringLiteral("class-name"), QStringLiteral("period"), QStringLiteral("term"),
    QStringLiteral("phone"), QStringLiteral("web-id")};

// The Class Information dialog answered from the options: each one given replaces its text.
// The run holds no web login of its own: the dialog shows the profile's and keeps the one
// chosen there.
void ApplyInfoOptions(ToolRun& run, CGDoc& doc)
{
    QString webId;
    ClassInfoChoice info = ClassInfoChoice::From(doc, webId);
    QString* const texts[] = {&info.className, &info.period, &info.termName, &info.contactPhone, &info.webId};
    for (int i = 0; i < kInfoOptions.size(); ++i)
        *texts[i] = run.Option(kInfoOptions[i], *texts[i]);
    info.Apply(doc, webId);
}

// "names,totals": names with at most one of totals, averages and assignments.
std::optional<BlankCopyChoice> ParseCarry(const QString& text)
{
    BlankCopyChoice choice;
    int radios = 0;
    for (const QString& word : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const std::pair<const char*, bool*> known[] = {{"names", &choice.names}, {"totals", &choice.totals},
            {"averages", &choice.averages}, {"assignments", &choice.assignments}};
        const auto it = std::find_if(std::begin(known), std::end(known),
            [&](const auto& entry) { return word.trimmed() == QLatin1String(entry.first); });
        if (it == std::end(known))
            return std::nullopt;
        *it->second = true;
        radios += it->second != &choice.names;
    }
    return radios <= 1 ? std::optional(choice) : std::nullopt;
}

// "40,60;50,50": one list per subject; nothing after a usage line naming the option.
std::optional<TermWeights> ParseWeights(const QString& text)
{
    TermWeights weights;
    for (const QString& subject : text.split(QLatin1Char(';'))) {
        weights.emplace_back();
        for (const QString& weight : subject.split(QLatin1Char(','))) {
            const std::optional<int> value = ToolRun::NumberOf(QStringLiteral("term-weights"), weight.trimmed(), {0, INT_MAX});
            if (!value)
                return std::nullopt;
            weights.back().push_back(uint(*value));
        }
    }
    return weights;
}

// The dialogs answered once from the options; asked again (after a refusal) they cancel.
class ToolCopySteps : public ClassCopySteps
{
public:
    ToolCopySteps(ToolRun& run, BlankCopyChoice carry, std::optional<TermWeights> weights)
        : m_run(run)
        , m_carry(carry)
        , m_weights(std::move(weights))
    {
    }

    bool ChooseCarry(BlankCopyChoice& choice) override
    {
        choice = m_carry;
        return !std::exchange(m_carryGiven, true);
    }
    std::optional<TermWeights> EnterTermWeights(CGDoc&, int) override { return std::exchange(m_weights, std::nullopt); }
    std::optional<QString> ChooseFile(const Prompt::FileRequest&) override { return m_run.Positional()[1]; }
    void ChangeClassInfo(CGDoc& doc) override { ApplyInfoOptions(m_run, doc); }
    void ShowClass(CGDoc&) override { }

private:
    ToolRun& m_run;
    BlankCopyChoice m_carry;
    bool m_carryGiven = false;
    std::optional<TermWeights> m_weights;
};

// The new class is in OUT; a new web key given after the save is saved too, as the
// teacher's next File > Save would.
int Finish(ToolRun& run, CGDoc& doc, ClassCopier::Outcome outcome)
{
    switch (outcome) {
    case ClassCopier::Outcome::Saved:
        return doc.IsModified() ? run.Save(doc, run.Positional()[1]) : ToolRun::Done;
    case ClassCopier::Outcome::Failed:
        return run.Fail(QStringLiteral("cannot write ") + run.Positional()[1]);
    default:
        return run.Stop();
    }
}

// What a copy is made with: the blank-copy choice and the term weights, each answered once.
struct CopyChoices {
    BlankCopyChoice carry;
    std::optional<TermWeights> weights;
};

// new-period's --carry and --term-weights: Done, or the usage error to end with. Without
// --term-weights the weights dialog is answered with its boxes empty, which the program
// refuses with its message.
int ReadNewPeriodChoices(ToolRun& run, CopyChoices& choices)
{
    const std::optional<BlankCopyChoice> carry = ParseCarry(run.Option(QStringLiteral("carry")));
    const QString weightText = run.Option(QStringLiteral("term-weights"));
    if (!carry)
        return run.Usage();
    const std::optional<TermWeights> weights = weightText.isEmpty() ? std::optional<TermWeights>() : ParseWeights(weightText);
    if (!weightText.isEmpty() && !weights)
        return ToolRun::UsageError;
    choices = {*carry, weights.value_or(TermWeights{})};
    return ToolRun::Done;
}

// Makes OUT from the class in IN as the menu's copy does (`copy`): the options read (the
// class information's, `ownOptions` read by `readChoices` when there is one, and --answers),
// IN opened, the copy made and OUT saved.
int CopyClass(ToolRun& run, const QStringList& ownOptions, int (*readChoices)(ToolRun&, CopyChoices&),
    ClassCopier::Outcome (ClassCopier::*copy)())
{
    if (!run.Parse(kInfoOptions + ownOptions + QStringList{QStringLiteral("answers")}) || run.Positional().size() != 2)
        return run.Usage();
    if (!run.ScriptAnswers())
        return ToolRun::UsageError;
    CopyChoices choices {};
    if (readChoices) {
        if (const int usage = readChoices(run, choices); usage != ToolRun::Done)
            return usage;
    }
    if (!run.OptionsStorable(kInfoOptions))
        return ToolRun::Stopped;
    auto doc = run.Open(run.Positional()[0]);
    if (!doc)
        return ToolRun::Failed;
    ToolCopySteps steps(run, choices.carry, std::move(choices.weights));
    return Finish(run, *doc, (ClassCopier(*doc, steps).*copy)());
}

int NewPeriod(ToolRun& run)
{
    return CopyClass(run, {QStringLiteral("carry"), QStringLiteral("term-weights")}, ReadNewPeriodChoices,
        &ClassCopier::OnFileNewGradingPeriod);
}

int Clone(ToolRun& run)
{
    return CopyClass(run, {}, nullptr, &ClassCopier::OnFileClone);
}

int ClassInfo(ToolRun& run)
{
    if (!run.Parse(kInfoOptions) || run.Positional().size() != 2)
        return run.Usage();
    if (!run.OptionsStorable(kInfoOptions))
        return ToolRun::Stopped;
    auto doc = run.Open(run.Positional()[0]);
    if (!doc)
        return ToolRun::Failed;
    ApplyInfoOptions(run, *doc);
    return run.Save(*doc, run.Positional()[1]);
}

int Close(ToolRun& run)
{
    if (!run.Parse({}) || run.Positional().size() != 1)
        return run.Usage();
    auto doc = run.Open(run.Positional()[0]);
    if (!doc)
        return ToolRun::Failed;
    const std::size_t shown = run.Prompt().Shown();
    doc->OnCloseDocument();
    return run.Prompt().Shown() == shown ? ToolRun::Done : ToolRun::Failed;
}

const QString kInfoHelp = QStringLiteral(
    "The Class Information step takes --class-name, --period, --term (the grading period), --phone and\n"
    "--web-id (the teacher's web login, kept in the profile); each text not given stays as it is.\n");

const ToolVerbRegistration newPeriod({QStringLiteral("new-period"),
    QStringLiteral("IN OUT [--carry names,totals|averages|assignments] [--term-weights W] [info options] [--answers A]"),
    QStringLiteral("Runs File > New Grading Period on the class file IN and writes the new class to OUT; IN is left\n"
                   "as it was. --carry names the carry-over dialog's choices: \"names\" (Student Names) with at most\n"
                   "one of \"totals\", \"averages\" and \"assignments\"; totals and averages carry the names too.\n"
                   "Grade totals are refused while a category drops low scores (exit 3 with the message).\n"
                   "With averages, --term-weights gives each subject's weights of the new class's periods, the\n"
                   "subjects separated by \";\" and the periods by \",\": two periods total 100, more total 200\n"
                   "(\"40,60;50,50\" for two subjects without earlier periods); wrong or missing weights stop (exit 3).\n")
        + kInfoHelp
        + QStringLiteral("--answers yes|no answers the closing question whether the class is a new class for web\n"
                         "reporting (default yes: the class gets a new web key, and OUT is saved again with it)."),
    &NewPeriod});

const ToolVerbRegistration clone({QStringLiteral("clone"), QStringLiteral("IN OUT [info options] [--answers A]"),
    QStringLiteral("Runs File > Clone on the class file IN: OUT gets an empty copy of its structure (empty rows for\n"
                   "its students, every category and column with empty headers, no attendance, no earlier periods).\n")
        + kInfoHelp
        + QStringLiteral("--answers answers \"Cloning will create an empty copy of this class.\" and then the web question\n"
                         "(default yes,yes; \"yes,no\" keeps the web key). The folder of OUT becomes the profile's class folder."),
    &Clone});

const ToolVerbRegistration classInfo({QStringLiteral("class-info"), QStringLiteral("IN OUT [info options]"),
    QStringLiteral("Runs Class > Change Class Information on the class file IN and saves the class to OUT.\n") + kInfoHelp,
    &ClassInfo});

const ToolVerbRegistration close({QStringLiteral("close"), QStringLiteral("IN"),
    QStringLiteral("Opens the class file IN and closes it as its window does: unless the class's Auto Backup is off,\n"
                   "the next rotating backup copy (\"_A\" to \"_D\") is written into the profile's backup folder.\n"
                   "Fails (exit 1) when the copy cannot be written."),
    &Close});

} // namespace
