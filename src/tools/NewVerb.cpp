// The verb that creates a class as the new-class wizard does, from a JSON form of what its
// pages would be answered.

#include "document/CGDoc.h"
#include "platform/AppState.h"
#include "setup/ClassSetup.h"
#include "setup/FormPages.h"
#include "tools/SetupJson.h"
#include "tools/ToolRun.h"

namespace {

// Builds the class in memory by letting the wizard run against the form, and saves only at the
// end, so OUT is not written when any step before that fails.
int New(ToolRun& run)
{
    // The verb takes no options, just the setup file and the output file.
    if (!run.Parse({}) || run.Positional().size() != 2)
        return run.Usage();
    const std::optional<QJsonObject> json = SetupJson::Read(run, run.Positional()[0]);
    if (!json)
        return ToolRun::Failed;
    // The whole form is checked for characters a class file cannot store before the document
    // exists, so the wizard never sees such a text.
    if (!ToolRun::Storable(*json))
        return ToolRun::Stopped;
    CGDoc doc{AppState::Global()};
    // The wizard sizes the new categories' cells in characters, as File > New does.
    ToolRun::MeasureAsTheGrid(doc);
    // The pages take their answers from the form, so ClassSetup goes through its steps without a
    // window.
    FormPages pages(SetupJson::Form(*json));
    // Taken just before the wizard runs, so that only messages shown during the wizard count
    // below.
    const std::size_t shown = run.Prompt().Shown();
    // The run holds no web login of its own: the class data page shows the profile's and
    // keeps the one typed there.
    QString webId;
    if (!ClassSetup(doc, pages, webId).Run(ClassSetup::FromStart)) {
        // A higher count means the wizard has already said why it refused, so the run just stops.
        // With a count of 0 before and after, nothing has been said, and the verb has to supply a
        // message of its own and fail.
        if (run.Prompt().Shown() > shown)
            return run.Stop();
        return run.Fail(QStringLiteral("the form does not answer the wizard's pages"));
    }
    // Reached only after the wizard has completed, since the contents are made from what its pages
    // put into the document.
    doc.NewClassContents();
    return run.Save(doc, run.Positional()[1]);
}

// The registration object makes the verb known under the name "new" when it is constructed at
// startup; the help text spells out the JSON form that SetupJson reads.
const ToolVerbRegistration registration({QStringLiteral("new"), QStringLiteral("SETUP.json OUT.mkb"),
    QStringLiteral(
        "Creates a class as File > New's wizard does and saves it to OUT.mkb. SETUP.json answers the\n"
        "wizard's pages:\n"
        "  {\"standardsBased\": false,            grading system: traditional or standards-based\n"
        "   \"class\": \"Algebra\", \"term\": \"Fall\", \"phone\": \"555-0100\",   at most 30 characters each\n"
        "   \"email\": \"teacher@example.org\",    the teacher's e-mail: an @ followed later by a dot\n"
        "   \"teacher\": \"Ann Ames\", \"school\": \"Hillside School\",   the names the reports, letters,\n"
        "                                     mail and web account carry, kept in the profile (as the\n"
        "                                     names verb sets them); default: the profile's\n"
        "   \"students\": 25,                    1 to 1000 empty student rows\n"
        "   \"subjects\": [                      1 to 100 subjects, in order\n"
        "     {\"name\": \"Math\",                 at most 14 characters\n"
        "      \"weighted\": true,               weighted categories (traditional classes only)\n"
        "      \"categories\": [                 1 to 99 categories (standards in a standards-based class)\n"
        "        {\"name\": \"Tests\", \"assignments\": 5, \"weight\": 60, \"dontCount\": false}]}],\n"
        "   \"scale\": [{\"letter\": \"A\", \"minimum\": 90}, ...],  every grading-scale page; default: the\n"
        "                                     profile's default scale\n"
        "   \"saveScaleAsDefault\": false,       the scale becomes the default for future classes\n"
        "   \"countMissingAsZero\": false}       missing assignments count as zero (else excused)\n"
        "A category without a name is not created; assignments 1 to 99; the weights of a weighted\n"
        "subject must total 100. Where the wizard would refuse the form (a count out of range, an\n"
        "e-mail address to check, weights that do not total 100, more scale entries than the page holds:\n"
        "18 letters or 7 rubric levels) the tool exits 3 with the wizard's message on stderr and writes\n"
        "nothing. So does a text with a character a class file cannot hold (outside Windows-1252)."),
    &New});

} // namespace
