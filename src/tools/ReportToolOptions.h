#pragma once

#include "reports/ReportRequest.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class CGDoc;
class CutoffNotice;
class ToolRun;
struct ReportKind;

// The report choices that the developer programs (marklow-tool page, marklow-print) take
// as options, named after the choices the report kinds read, and the one place that reads
// them into a request.
class ReportToolOptions
{
public:
    // The choices (ReportKind::Option) that any of the kinds reads.
    static unsigned Of(const std::vector<const ReportKind*>& kinds);
    // The value options and flags of the choices, with --today; `extra` adds a program's own.
    static QStringList ValueOptions(unsigned choices, const QStringList& extra = {});
    static QStringList Flags(unsigned choices);
    // The lines of a help text that describe the given options.
    static QString Help(const QStringList& options);
    // The help's lines naming each kind: its name and its description, without the
    // description's note on an option that is not among the verb's `options`.
    static QString KindLines(const std::vector<const ReportKind*>& kinds, const QStringList& options);
    // The kind of the name among those a verb takes (the ones its help lists); null when
    // none is.
    static const ReportKind* Find(const std::vector<const ReportKind*>& kinds, const QString& name);

    // Reads the options after Parse into a request for the class, the class prepared as
    // the report command finds it: today's date fixed when given, the chosen subject's
    // grades calculated. False after a usage line.
    static bool Read(ToolRun& run, CGDoc& doc, ReportRequest& request);
    // Opens the class file and reads the options into the request; null after a failure
    // or usage line, with the exit code in `failure`.
    static std::unique_ptr<CGDoc> Open(ToolRun& run, const QString& path, ReportRequest& request, int& failure);
    // What a verb on the pages of a report kind opens: the kind its first argument names,
    // the class file its second names, and the request its options make.
    struct KindRun {
        const ReportKind* kind = nullptr;
        std::unique_ptr<CGDoc> doc;
        ReportRequest request;
    };
    // The opening steps of such a verb, given `arguments` arguments: parses `valueOptions`
    // and `flags`, finds KIND among `kinds`, opens IN and reads the options into the request.
    // None after a usage or failure line, with the exit code in `failure`.
    static std::optional<KindRun> OpenKind(ToolRun& run, const std::vector<const ReportKind*>& kinds,
        const QStringList& valueOptions, const QStringList& flags, qsizetype arguments, int& failure);
    // The notice's cut-off of --cutoff N (a whole percent, 0 to 200), or the class's when
    // the option is not given; false after a usage line naming the option when it is
    // malformed.
    static bool Cutoff(const ToolRun& run, const CutoffNotice& notice, const CGDoc& doc, float& cutoff);
};

// Stops a run at the message the teacher would have seen: shown through the run's prompt
// (stderr), exit code 3.
int StopAt(ToolRun& run, const QString& message);
// The same for several messages, each shown on its own as the program shows them one after
// the other.
int StopAt(ToolRun& run, const QStringList& messages);
