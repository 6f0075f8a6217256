// The verb that writes a graph's data, as the class window's graph shows it.

#include "graphs/ClassGraphs.h"
#include "tools/GraphToolOptions.h"
#include "tools/ToolRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Builds one JSON object per group, its values in set order: three groups with two sets give three
// objects of two values each. The label is shortened for display by ShownLabel, so the untouched
// label goes beside it as "text".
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
    // The "empty" key exists only when there is a reason, so a reader can test for its presence;
    // "groups" is written either way.
    if (!data.emptyReason.isEmpty())
        json.insert(QStringLiteral("empty"), data.emptyReason);
    return json;
}

// Runs while the registration below is constructed, before main, so Kinds() has to work during
// static initialization.
QString KindNames()
{
    QStringList names;
    for (const ClassGraphs::KindInfo& info : ClassGraphs::Kinds())
        names.append(QString::fromLatin1(info.name));
    return names.join(QStringLiteral(", "));
}

int Graph(ToolRun& run)
{
    // Build overwrites this code when it returns nothing.
    int failure = ToolRun::Failed;
    const auto graph = GraphToolOptions::Build(run, QString(), failure);
    if (!graph)
        return failure;
    // Build has already parsed the run as KIND IN OUT, which is what makes positions 0 and 2 valid
    // here.
    return run.Write(run.Positional()[2], QJsonDocument(ToJson(run.Positional()[0], graph->data)).toJson());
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
