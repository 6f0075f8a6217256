// marklow-tool: opens a class file as File Open does and writes it as File Save does,
// recalculates every subject, or prints the class as JSON. It never waits for input.

#include "document/CGDoc.h"
#include "platform/AppState.h"
#include "platform/Clock.h"
#include "platform/Profile.h"
#include "tools/ClassJson.h"
#include "tools/StderrPrompt.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <cstdio>

namespace {

// Every failure ends with one line on standard error.
int Fail(const QString& what, int exitCode = 1)
{
    QString line = what;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "marklow-tool: %s\n", qUtf8Printable(line.simplified()));
    return exitCode;
}

int Usage()
{
    return Fail(QStringLiteral("usage: marklow-tool resave IN OUT | calc IN OUT | dump IN"), 2);
}

bool Open(CGDoc& doc, const QString& path)
{
    if (doc.OnOpenDocument(path))
        return true;
    Fail(path + QStringLiteral(": ") + (doc.LastError().isEmpty() ? QStringLiteral("not opened") : doc.LastError()));
    return false;
}

int Save(CGDoc& doc, const QString& path)
{
    if (doc.OnSaveDocument(path))
        return 0;
    return Fail(path + QStringLiteral(": ") + doc.LastError());
}

int Resave(const QString& in, const QString& out)
{
    CGDoc doc;
    if (!Open(doc, in))
        return 1;
    return Save(doc, out);
}

int Calc(const QString& in, const QString& out)
{
    CGDoc doc;
    if (!Open(doc, in))
        return 1;
    doc.CalculateAllSubjects();
    return Save(doc, out);
}

int Dump(const QString& in)
{
    CGDoc doc;
    if (!Open(doc, in))
        return 1;
    const QByteArray json = QJsonDocument(ClassJson::ToJson(doc)).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return Usage();

    Profile profile;
    StderrPrompt prompt;
    AppState& state = AppState::Global();
    state.profile = &profile;
    state.prompt = &prompt;
    state.clock = &Clock::System();

    const QString command = args.front();
    if (command == QLatin1String("resave") && args.size() == 3)
        return Resave(args[1], args[2]);
    if (command == QLatin1String("calc") && args.size() == 3)
        return Calc(args[1], args[2]);
    if (command == QLatin1String("dump") && args.size() == 2)
        return Dump(args[1]);
    return Usage();
}
