// marklow-tool: runs the program's core operations on class files without a window, one
// verb per feature. It never waits for input. Exit codes: 0 done, 1 failed, 2 usage,
// 3 stopped at a message the teacher would have seen (printed on stderr).

#include "catalog/ProgramReportKinds.h"
#include "model/ClassRecords.h"
#include "net/secrets/KeyringSecrets.h"
#include "platform/HugePages.h"
#include "platform/Profile.h"
#include "reports/ReportKinds.h"
#include "tools/StderrPrompt.h"
#include "tools/ToolOutput.h"
#include "tools/ToolRun.h"
#include "tools/ToolVerbTable.h"

#include <QCoreApplication>


namespace {

const char* const kCounting =
    "Every verb and every operation of an operations list counts rows, columns, categories, subjects\n"
    "and periods from 1 (1 = the first). A number that is not a whole number, or 0 where counting\n"
    "starts at 1, is a usage error (exit 2) that names the option or field.\n"
    "Exit codes: 0 done, 1 failed, 2 usage, 3 stopped at a message the program would show (on stderr).";

QString VerbList()
{
    QStringList lines;
    for (const ToolVerb& verb : ToolVerbTable::All())
        lines << QStringLiteral("  marklow-tool %1 %2").arg(verb.name, verb.synopsis);
    return lines.join(QLatin1Char('\n'));
}

int Usage()
{
    return ToolFail(QStringLiteral("usage: marklow-tool VERB ARGUMENTS (marklow-tool help lists the verbs)"),
                    ToolRun::UsageError);
}

int Help(const QStringList& args)
{
    if (args.size() == 1) {
        ToolOutput::Out(QStringLiteral("usage:\n%1\n  marklow-tool help VERB\n\n%2\n").arg(VerbList(), QLatin1String(kCounting)));
        return ToolRun::Done;
    }
    const ToolVerb* verb = args.size() == 2 ? ToolVerbTable::Find(args[1]) : nullptr;
    if (!verb)
        return Usage();
    ToolOutput::Out(QStringLiteral("usage: marklow-tool %1 %2\n\n%3\n").arg(verb->name, verb->synopsis, verb->help.Text()));
    return ToolRun::Done;
}

} // namespace

int main(int argc, char** argv)
{
    // The tool reads a class, uses it and ends: its heap may stay on huge pages.
    HugePages::KeepHeapOnHugePages();
    QCoreApplication app(argc, argv);
    // The report kinds first: the verbs' help names them as the verbs take them.
    ReportKinds::UseProgramKinds(ProgramReportKinds::All());
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return Usage();
    if (args.front() == QLatin1String("help"))
        return Help(args);
    const ToolVerb* verb = ToolVerbTable::Find(args.front());
    if (!verb)
        return Usage();

    Profile profile;
    StderrPrompt prompt;
    KeyringSecrets keyring(KeyringSecrets::kProgramService);
    InstallToolServices(profile, prompt, &keyring);
    // The classes a verb opens are left to the end of the process, which follows at once.
    ClassRecords::LeaveRecordsAtExit();

    ToolRun run(*verb, args.mid(1), prompt);
    const int code = verb->run(run);
    // A verb that changed a setting (a scale kept as the default, a colour) is done only
    // once the profile holds it. What the verb wrote itself is not written again: with
    // nothing left unwritten the save takes no lock and cannot fail.
    if (code != ToolRun::Done)
        return code;
    return ToolRun::SaveProfile(profile, QStringLiteral("the settings are not stored"));
}
