// The verbs of the class commands that set up grading structure: Add Subject and Grading
// Scale.

#include "document/CGDoc.h"
#include "model/CGBSubject.h"
#include "setup/FormPages.h"
#include "setup/GradingScaleEdit.h"
#include "setup/SubjectAdder.h"
#include "tools/SetupJson.h"
#include "tools/ToolRun.h"

namespace {

// Adds one subject by running the interactive Add Subject path with its pages answered from JSON.
// Class, JSON and texts are each checked before SubjectAdder touches the document, and Save comes
// last, so a return on the way leaves OUT unwritten by this verb.
int AddSubject(ToolRun& run)
{
    if (!run.Parse({}) || run.Positional().size() != 3)
        return run.Usage();
    auto doc = run.Open(run.Positional()[0]);
    if (!doc)
        return ToolRun::Failed;
    const std::optional<QJsonObject> json = SetupJson::Read(run, run.Positional()[1]);
    if (!json)
        return ToolRun::Failed;
    if (!ToolRun::Storable(*json))
        return ToolRun::Stopped;
    const ClassSetupForm form = SetupJson::SubjectForm(*json);
    // This relies on SubjectForm returning at least one subject, since front() on an empty
    // container is undefined. The reference points into form, which therefore has to stay alive
    // until Add has finished.
    const ClassSetupForm::Subject& subject = form.subjects.front();
    FormPages pages(form);
    // The count is taken after the class was opened, so messages shown while opening it are not
    // mistaken for one raised by Add.
    const std::size_t shown = run.Prompt().Shown();
    const AddSubjectForm added{subject.row.name, subject.row.categories, subject.row.weighted};
    if (!SubjectAdder(*doc, pages).Add(added, *doc->SubjectInFront())) {
        // A count that grew, say from 0 to 1, means Add ended at a message already on standard
        // error, so no second line is needed. An unchanged count means that nothing has told the
        // caller why, hence the failure line below.
        if (run.Prompt().Shown() > shown)
            return run.Stop();
        return run.Fail(QStringLiteral("the form does not answer the subject's pages"));
    }
    return run.Save(*doc, run.Positional()[2]);
}

// "LETTER=MINIMUM": the band; the letter is all before the last "=".
ScaleEntryText Band(const QString& option)
{
    // Searching from the end lets a letter contain the sign itself: "A==90" gives the letter "A="
    // and the minimum "90".
    const qsizetype equals = option.lastIndexOf(QLatin1Char('='));
    // Without a sign the whole text becomes the letter and the minimum stays empty; judging such a
    // band is left to GradingScaleEdit.
    if (equals < 0)
        return {option, QString()};
    return {option.left(equals), option.mid(equals + 1)};
}

// Runs the Grading Scale dialog's edit without the dialog: the form is filled from the class,
// changed by the options, then applied and saved.
int Scale(ToolRun& run)
{
    if (!run.Parse({QStringLiteral("subject"), QStringLiteral("entry")}, {QStringLiteral("save-default"), QStringLiteral("cancel")})
        || run.Positional().size() != 2)
        return run.Usage();
    // Only the lower bound can be checked here, as the number of subjects is unknown until the
    // class is open.
    const std::optional<int> subject = run.Number(QStringLiteral("subject"), ToolNumber::Index(), 1);
    if (!subject)
        return ToolRun::UsageError;
    if (!run.OptionsStorable({QStringLiteral("entry")}))
        return ToolRun::Stopped;
    auto doc = run.Open(run.Positional()[0]);
    if (!doc)
        return ToolRun::Failed;
    // In a class with three subjects 3 passes and 4 fails here, which keeps the index below, the
    // number less one, within the vector.
    if (std::size_t(*subject) > doc->m_subjects.size())
        return run.Fail(QStringLiteral("no subject %1").arg(*subject));
    // This has to come first, because the subject to edit is then taken from the front; the other
    // way round, the scale of whichever subject was in front before would be edited.
    doc->ShowSubject(*doc->m_subjects[std::size_t(*subject - 1)]);
    CGBSubject& scaled = *doc->SubjectInFront();
    ScaleForm form = GradingScaleEdit::Form(*doc, scaled);
    const QStringList bands = run.Options(QStringLiteral("entry"));
    // Given bands replace the whole scale, in command-line order, and are not merged into it. With
    // no --entry the form keeps the entries it was filled with.
    if (!bands.isEmpty()) {
        form.entries.clear();
        for (const QString& band : bands)
            form.entries.push_back(Band(band));
    }
    form.saveAsDefault = run.Flag(QStringLiteral("save-default"));
    // A null form stands for Cancel, so the bands and the default flag collected above are then
    // ignored.
    if (!GradingScaleEdit::Apply(*doc, scaled, run.Flag(QStringLiteral("cancel")) ? nullptr : &form))
        return run.Stop();
    return run.Save(*doc, run.Positional()[1]);
}

const ToolVerbRegistration addSubject({QStringLiteral("add-subject"), QStringLiteral("IN SUBJECT.json OUT"),
    QStringLiteral(
        "Adds a subject to the class IN as Class > Add Subject does and saves the class to OUT. SUBJECT.json\n"
        "answers the subject's pages:\n"
        "  {\"name\": \"Art\", \"weighted\": false,\n"
        "   \"categories\": [{\"name\": \"Sketches\", \"assignments\": 3, \"weight\": 100, \"dontCount\": false}],\n"
        "   \"scale\": [{\"letter\": \"A\", \"minimum\": 90}, ...],   the letter scale; default: the profile's\n"
        "   \"saveScaleAsDefault\": false,\n"
        "   \"termWeights\": [40, 60]}           in a class with earlier grading periods: one per period, the\n"
        "                                    earlier ones and this one, totalling 100 (two) or 200 (more)\n"
        "1 to 99 categories of 1 to 99 assignments; a weighted subject's weights total 100. Where the\n"
        "program would stop at a message the tool exits 3 with it on stderr; the class is not written:\n"
        "term weights missing or not one per period, more scale entries than the page holds, a text with\n"
        "a character a class file cannot hold."),
    &AddSubject});

// The limits of 18 and 7 quoted in the text are not enforced by Scale itself, which passes on
// however many bands it gets; the text must be kept in step with GradingScaleEdit.
const ToolVerbRegistration scale({QStringLiteral("scale"),
    QStringLiteral("IN OUT [--subject S] [--entry LETTER=MINIMUM]... [--save-default] [--cancel]"),
    QStringLiteral(
        "Runs Grading > Grading Scale on the class IN and saves it to OUT: the scale of subject S (from 1,\n"
        "default 1), or the rubric of a standards-based class, takes the bands given by --entry, highest\n"
        "first (the rest emptied; none given: the scale as it is). --save-default makes it the default for\n"
        "future classes; --cancel answers the dialog Cancel. A scale that changed recalculates the grades.\n"
        "More bands than the dialog holds (18 letters, 7 rubric levels) stop at the program's message\n"
        "(exit 3) and write nothing."),
    &Scale});

} // namespace
