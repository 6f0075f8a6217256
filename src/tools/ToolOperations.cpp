/*
 * Runs a JSON list of operations against a class file. Read checks the whole list first, for known
 * commands, numbers in range and storable texts; RunOnClass then opens the class, lets the caller
 * prepare it, and passes each operation to its handler in the table. The class is saved once, at
 * the end, so the operations take effect in the output together or not at all.
 */
#include "tools/ToolOperations.h"

#include "document/CGDoc.h"
#include "tools/ToolRun.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The value as the operations list writes it, for the usage line.
QString Written(const QJsonValue& value)
{
    // Handled apart because a QJsonArray stores an undefined value as null, and the line would
    // then name the wrong thing.
    if (value.isUndefined())
        return QStringLiteral("undefined");
    // QJsonDocument takes only a list or an object at its top, so the value is wrapped in a list
    // and the brackets are cut off again. The text 3 becomes ["3"], five bytes, of which the
    // middle three are kept, quotes included, so it reads differently from the number 3.
    const QByteArray list = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(list.mid(1, list.size() - 2));
}

// The first number of the value that the field refuses, or nothing when all are whole and
// in range.
std::optional<QJsonValue> Refused(const QJsonValue& value, const ToolField& field)
{
    using Shape = ToolField::Shape;
    if (field.shape == Shape::Number)
        return field.number.Read(value) ? std::nullopt : std::optional(value);
    // Null is accepted in place of a list, at either depth, but not in place of a number, which
    // was dealt with above.
    if (value.isNull())
        return std::nullopt;
    if (!value.isArray())
        return value;
    // Each level down asks for the next simpler shape. For a list of lists counted from 1,
    // [[1,2],[0]] descends twice and returns the 0 alone, so the usage line names the culprit and
    // not the whole field.
    const ToolField entry{field.key, field.number, field.shape == Shape::ListOfLists ? Shape::List : Shape::Number};
    for (const QJsonValue& item : value.toArray()) {
        if (const std::optional<QJsonValue> refused = Refused(item, entry))
            return refused;
    }
    return std::nullopt;
}

} // namespace

std::optional<QJsonArray> ToolOperations::Read(ToolRun& run, const QString& path, const ToolOperationTable& table,
    std::span<const ToolField> fields, int& exitCode)
{
    // Failed is the code for most returns below; only a refused number or an unstorable text
    // replaces it.
    exitCode = ToolRun::Failed;
    const std::optional<QByteArray> bytes = run.ReadInput(path);
    if (!bytes)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(*bytes, &error);
    // A text that does not parse gives a null document, so this one test covers both broken JSON
    // and JSON of another kind.
    if (!json.isArray()) {
        run.Fail(path + QStringLiteral(": not a JSON array of operations ") + error.errorString());
        return std::nullopt;
    }
    const QJsonArray ops = json.array();
    for (qsizetype i = 0; i < ops.size(); ++i) {
        const QJsonObject op = ops[i].toObject();
        // The lookup with at() in RunOnClass relies on this check having passed for the whole
        // list.
        if (!ops[i].isObject() || !table.contains(op.value(QLatin1String("command")).toString())) {
            run.Fail(QStringLiteral("operation %1: unknown command").arg(i + 1));
            return std::nullopt;
        }
        for (const ToolField& field : fields) {
            const QJsonValue value = op.value(QLatin1String(field.key));
            // An absent field is no error here; whether a command needs it is left to its handler.
            if (value.isUndefined())
                continue;
            if (const std::optional<QJsonValue> refused = Refused(value, field)) {
                exitCode = ToolRun::Refuse(QStringLiteral("operation %1: \"%2\"").arg(i + 1).arg(QLatin1String(field.key)),
                    Written(*refused), field.number);
                return std::nullopt;
            }
        }
        if (!ToolRun::Storable(op, QStringLiteral("operation %1: ").arg(i + 1))) {
            exitCode = ToolRun::Stopped;
            return std::nullopt;
        }
    }
    return ops;
}

// The caller must already have parsed the command line, with the class, the operations and the
// output as the three positionals in that order.
int ToolOperations::RunOnClass(ToolRun& run, const ToolOperationTable& table, std::span<const ToolField> fields,
    const std::function<int(CGDoc&)>& prepare)
{
    if (!run.ScriptAnswers())
        return ToolRun::UsageError;
    int exitCode = ToolRun::Failed;
    const std::optional<QJsonArray> ops = Read(run, run.Positional()[1], table, fields, exitCode);
    if (!ops)
        return exitCode;
    auto doc = run.Open(run.Positional()[0]);
    if (!doc)
        return ToolRun::Failed;
    // The preparation is optional; any result other than Done ends the run with that code before
    // an operation is carried out.
    if (const int readied = prepare ? prepare(*doc) : int(ToolRun::Done); readied != ToolRun::Done)
        return readied;
    for (qsizetype i = 0; i < ops->size(); ++i) {
        const QJsonObject op = ops->at(i).toObject();
        // Operations share one document, so each sees the changes of those before it. If the
        // second of three fails, the first has changed only the copy in memory, as the return
        // skips Save.
        const ToolOutcome outcome = table.at(op.value(QLatin1String("command")).toString())(run, *doc, op);
        if (outcome.kind == ToolOutcome::Stopped)
            return run.Stop();
        if (outcome.kind == ToolOutcome::Failed)
            return run.Fail(QStringLiteral("operation %1: %2").arg(i + 1).arg(outcome.why));
    }
    return run.Save(*doc, run.Positional()[2]);
}
