// The verbs that open a class and write it again: resave, calc and dump.

#include "document/CGDoc.h"
#include "tools/ClassJson.h"
#include "tools/ToolOutput.h"
#include "tools/ToolRun.h"

#include <QJsonDocument>


namespace {

// Opens IN, runs `change` on the class, saves it as OUT.
int OpenChangeSave(ToolRun& run, void (*change)(CGDoc&))
{
    // Arguments are checked before a file is touched, so a wrong call ends here with nothing read
    // or written. Exactly two names are needed, IN first and OUT second.
    if (!run.Parse({}) || run.Positional().size() != 2)
        return run.Usage();
    auto doc = run.Open(run.Positional()[0]);
    if (!doc)
        return ToolRun::Failed;
    change(*doc);
    return run.Save(*doc, run.Positional()[1]);
}

int Resave(ToolRun& run)
{
    // The change is empty, so whatever differs between IN and OUT comes from opening and saving
    // alone. The lambda captures nothing, which lets it convert to the plain function pointer
    // OpenChangeSave takes.
    return OpenChangeSave(run, [](CGDoc&) {});
}

int Calc(ToolRun& run)
{
    return OpenChangeSave(run, [](CGDoc& doc) { doc.CalculateAllSubjects(); });
}

int Dump(ToolRun& run)
{
    if (!run.Parse({}) || run.Positional().size() != 1)
        return run.Usage();
    auto doc = run.Open(run.Positional()[0]);
    if (!doc)
        return ToolRun::Failed;
    // toJson returns UTF-8 bytes, which go to the output as they are, with no QString conversion
    // between.
    const QByteArray json = QJsonDocument(ClassJson::ToJson(*doc)).toJson(QJsonDocument::Indented);
    ToolOutput::Out(json);
    return ToolRun::Done;
}

// A namespace-scope constant: its constructor runs at static initialization and hands over the
// verb's name and &Resave, so no call to Resave is needed in this file.
const ToolVerbRegistration resave({
    QStringLiteral("resave"), QStringLiteral("IN OUT"),
    QStringLiteral("Opens the class file IN as File Open does and writes it to OUT as File Save does\n"
                   "(the current subject's grades are worked out first, as every save does)."),
    &Resave});

const ToolVerbRegistration calc({
    QStringLiteral("calc"), QStringLiteral("IN OUT"),
    QStringLiteral("Opens the class file IN, works out the grades of every subject and saves the class to OUT.\n"
                   "The profile's settings apply as in the program (whether missing assignments are excused)."),
    &Calc});

const ToolVerbRegistration dump({
    QStringLiteral("dump"), QStringLiteral("IN"),
    QStringLiteral("Prints the stored content of the class file IN as JSON on standard output."),
    &Dump});

} // namespace
