// The verb that writes the sample classes.

#include "platform/AppState.h"
#include "samples/SampleClasses.h"
#include "tools/ToolOutput.h"
#include "tools/ToolRun.h"

#include <QDir>


namespace {

int Samples(ToolRun& run)
{
    // The empty list means that the verb takes no options at all, just the folder.
    if (!run.Parse({}) || run.Positional().size() != 1)
        return run.Usage();
    const SampleClasses::Written written = SampleClasses::WriteMissing(AppState::Global(), run.Positional()[0]);
    // The files are printed before the error is looked at, so a run that fails part of the way
    // still names those it had written.
    for (const QString& file : written.files)
        ToolOutput::Out(QDir::toNativeSeparators(file) + QLatin1Char('\n'));
    return written.error.isEmpty() ? ToolRun::Done : run.Fail(written.error);
}

// Constructed during static initialization, which hands Samples over without a call from elsewhere
// in the code.
const ToolVerbRegistration samples({QStringLiteral("samples"), QStringLiteral("FOLDER"),
    QStringLiteral("Writes the three sample classes (total points, weighted with an earlier grading period,\n"
                   "standards-based) into FOLDER, as the program puts them into the class folder when it\n"
                   "first starts. A sample whose file is already there is left alone. Prints the files written."),
    &Samples});

} // namespace
