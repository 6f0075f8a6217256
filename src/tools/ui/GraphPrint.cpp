/*
 * Prints one graph of a class file to a PDF: Claims recognises the kind by its prefix, and Verb
 * supplies the help and PrintGraph, which has the options turned into a graph and draws it on a
 * PDF printer.
 */
#include "tools/ui/GraphPrint.h"

#include "graphs/ClassGraphs.h"
#include "graphs/ui/GraphChart.h"
#include "tools/GraphToolOptions.h"
#include "tools/ToolRun.h"

#include <QPrinter>

namespace {

const QString kPrefix = QStringLiteral("graph-");

int PrintGraph(ToolRun& run)
{
    // Build replaces this code when it has a more exact one to report; it is returned only when no
    // graph comes back.
    int failure = ToolRun::Failed;
    const auto graph = GraphToolOptions::Build(run, kPrefix, failure);
    if (!graph)
        return failure;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(run.Positional()[2]);
    if (!GraphChart::Print(graph->data, graph->kind, printer))
        return run.Fail(run.Positional()[2] + QStringLiteral(": nothing printed (the file cannot be written)"));
    return ToolRun::Done;
}

QString Help()
{
    QStringList kinds;
    // Taken from the table of kinds, so a kind added there appears in the help with its prefix.
    for (const ClassGraphs::KindInfo& info : ClassGraphs::Kinds())
        kinds.append(kPrefix + QString::fromLatin1(info.name));
    return QStringLiteral("Prints the chart of a graph of the class file IN to OUT.pdf as the graph bar's Print does.\n"
                          "KIND is one of ")
        + kinds.join(QStringLiteral(", ")) + QStringLiteral(".\nOptions:\n") + GraphToolOptions::Help();
}

} // namespace

bool GraphPrint::Claims(const QString& kind)
{
    // Only the prefix is tested, so an unknown kind such as "graph-x" is claimed too.
    return kind.startsWith(kPrefix);
}

const ToolVerb& GraphPrint::Verb()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const ToolVerb verb{QString(),
        QStringLiteral("graph-KIND IN OUT.pdf [--subject S] [--category K --column C] [--student ROW]"), Help(), &PrintGraph};
    return verb;
}
