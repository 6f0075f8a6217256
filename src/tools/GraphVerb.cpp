// The verb that writes a graph's data, as the class window's graph shows it.

#include "document/CGDoc.h"
#include "graphs/ClassGraphs.h"
#include "tools/GraphToolOptions.h"
#include "tools/ReportToolOptions.h"
#include "tools/ToolRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonObject ToJson(const QString& kind, const GraphData& data)
{
    QJsonArray groups;
    for (int i = 0; i < data.Count(); ++i) {
        QJsonArray values;
        for (int set = 0; set < data.sets; ++set)
            values.append(data.Value(i, set));
        groups.append(QJsonObject{{QStringLiteral("label"), GraphData::ShownLabel(data.labels[i])},
            {QStringLiteral("text"), data.labels[i]}, {QStringLiteral("values"), values}});
    }
    QJsonObject json{{QStringLiteral("kind"), kind}, {QStringLiteral("title"), data.title},
        {QStringLiteral("sets"), data.sets}, {QStringLiteral("groups"), groups}};
    if (!data.emptyReason.isEmpty())
        json.insert(QStringLiteral("empty"), data.emptyReason);
    return json;
}

QString KindNames()
{
    QStringList names;
    for (const ClassGraphs::KindInfo& info : ClassGraphs::Kinds())
        names.append(QString::fromLatin1(info.name));
    return names.join(QStringLiteral(", "));
}

int Graph(ToolRun& run)
{
    if (!run.Parse(GraphToolOptions::ValueOptions()) || run.Positional().size() != 3)
        return run.Usage();
    const ClassGraphs::KindInfo* kind = ClassGraphs::Find(run.Positional()[0]);
    if (!kind)
        return run.Usage();
    auto doc = run.Open(run.Positional()[1]);
    if (!doc)
        return ToolRun::Failed;
    ClassGraphs::Choice choice;
    if (!GraphToolOptions::Read(run, *doc, choice))
        return ToolRun::UsageError;
    const GraphData data = ClassGraphs::Build(*doc, kind->kind, choice);
    // The graph commands refuse a column or student the class does not have.
    if (data.title.isEmpty() && !data.emptyReason.isEmpty())
        return StopAt(run, data.emptyReason);
    return run.Write(run.Positional()[2], QJsonDocument(ToJson(run.Positional()[0], data)).toJson());
}

const ToolVerbRegistration graph({QStringLiteral("graph"),
    QStringLiteral("KIND IN OUT.json [--subject S] [--category K --column C] [--student ROW]"),
    QStringLiteral("Writes the data of a graph of the class as the class window shows it: the title, and per\n"
                   "group its label as the chart prints it, its full text and its values (students per\n"
                   "letter, level or grade; the progress graph: the student's percent, then the class\n"
                   "average). A graph without groups says why under \"empty\". KIND is one of\n")
        + KindNames() + QStringLiteral(".\nOptions:\n") + GraphToolOptions::Help(),
    &Graph});

} // namespace
