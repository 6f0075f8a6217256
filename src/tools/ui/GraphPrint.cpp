#include "tools/ui/GraphPrint.h"

#include "document/CGDoc.h"
#include "graphs/ClassGraphs.h"
#include "graphs/ui/GraphChart.h"
#include "tools/GraphToolOptions.h"
#include "tools/ReportToolOptions.h"
#include "tools/ToolRun.h"

#include <QPrinter>

namespace {

const QString kPrefix = QStringLiteral("graph-");

const ClassGraphs::KindInfo* KindOf(const QString& argument)
{
    return argument.startsWith(kPrefix) ? ClassGraphs::Find(argument.mid(kPrefix.size())) : nullptr;
}

int PrintGraph(ToolRun& run)
{
    if (!run.Parse(GraphToolOptions::ValueOptions()) || run.Positional().size() != 3)
        return run.Usage();
    const ClassGraphs::KindInfo* kind = KindOf(run.Positional()[0]);
    if (!kind)
        return run.Usage();
    auto doc = run.Open(run.Positional()[1]);
    if (!doc)
        return ToolRun::Failed;
    ClassGraphs::Choice choice;
    if (!GraphToolOptions::Read(run, *doc, choice))
        return ToolRun::UsageError;
    const GraphData data = ClassGraphs::Build(*doc, kind->kind, choice);
    if (data.title.isEmpty() && !data.emptyReason.isEmpty())
        return StopAt(run, data.emptyReason);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(run.Positional()[2]);
    if (!GraphChart::Print(data, kind->kind, printer))
        return run.Fail(run.Positional()[2] + QStringLiteral(": nothing printed (the file cannot be written)"));
    return ToolRun::Done;
}

QString Help()
{
    QStringList kinds;
    for (const ClassGraphs::KindInfo& info : ClassGraphs::Kinds())
        kinds.append(kPrefix + QString::fromLatin1(info.name));
    return QStringLiteral("Prints the chart of a graph of the class file IN to OUT.pdf as the graph bar's Print does.\n"
                          "KIND is one of ")
        + kinds.join(QStringLiteral(", ")) + QStringLiteral(".\nOptions:\n") + GraphToolOptions::Help();
}

} // namespace

bool GraphPrint::Claims(const QString& kind)
{
    return kind.startsWith(kPrefix);
}

const ToolVerb& GraphPrint::Verb()
{
    static const ToolVerb verb{QString(),
        QStringLiteral("graph-KIND IN OUT.pdf [--subject S] [--category K --column C] [--student ROW]"), Help(), &PrintGraph};
    return verb;
}
