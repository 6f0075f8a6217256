// marklow-print: prints a report of a class file to a PDF through the program's report
// printer, without a window (offscreen unless a platform is chosen). It never waits for
// input. Exit codes: 0 done, 1 failed, 2 usage, 3 stopped at a message the teacher would
// have seen (printed on stderr).

#include "catalog/ProgramReportKinds.h"
#include "classwindow/ClassFeatures.h"
#include "model/ClassRecords.h"
#include "platform/HugePages.h"
#include "platform/Profile.h"
#include "platform/ScratchFolder.h"
#include "reports/ReportKinds.h"
#include "tools/StderrPrompt.h"
#include "tools/ToolOutput.h"
#include "tools/ToolRun.h"
#include "tools/ui/GraphPrint.h"
#include "tools/ui/ReportPrint.h"

#include <QApplication>
#include <QFile>

#include <memory>

namespace {

// The teacher's settings as the program reads them, in a copy of its own: what opening a
// class writes into the profile (its folder, the default attendance codes) stays out of
// the teacher's settings, as a print changes nothing.
std::unique_ptr<Profile> ProfileCopy(const ScratchFolder& scratch)
{
    const QString copy = scratch.FilePath(QStringLiteral("profile.ini"));
    const QString settings = Profile::DefaultFileName();
    if (QFile::exists(settings))
        QFile::copy(settings, copy);
    return std::make_unique<Profile>(copy);
}

} // namespace

int main(int argc, char** argv)
{
    // The tool reads a class, uses it and ends: its heap may stay on huge pages.
    HugePages::KeepHeapOnHugePages();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The report kinds first: the verbs' help names them as the verbs take them.
    ReportKinds::UseProgramKinds(ProgramReportKinds::All());
    const ToolVerb reports{QString(), ReportPrint::Synopsis(), &ReportPrint::Help, &ReportPrint::Run};
    const QStringList args = app.arguments().mid(1);
    const ToolVerb& verb = !args.isEmpty() && GraphPrint::Claims(args.front()) ? GraphPrint::Verb() : reports;
    if (args.size() == 1 && args.front() == QLatin1String("help")) {
        for (const ToolVerb* shown : {&reports, &GraphPrint::Verb()})
            ToolOutput::Out(QStringLiteral("usage: marklow-print %1\n\n%2\n\n").arg(shown->synopsis, shown->help.Text()));
        return ToolRun::Done;
    }

    // The copy of the profile goes with the run, whichever way it ends.
    const ScratchFolder scratch(QStringLiteral("marklow-print"));
    if (!scratch.IsValid()) {
        ToolOutput::Err(QStringLiteral("marklow-print: no temporary folder: %1\n").arg(scratch.ErrorString()));
        return ToolRun::Failed;
    }
    const std::unique_ptr<Profile> profile = ProfileCopy(scratch);
    StderrPrompt prompt;
    InstallToolServices(*profile, prompt, nullptr);
    // The class window a report is printed through has the program's features.
    const ClassFeatures features;
    // The classes a verb opens are left to the end of the process, which follows at once.
    ClassRecords::LeaveRecordsAtExit();

    ToolRun run(verb, args, prompt);
    return verb.run(run);
}
