#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// The report kinds a developer program's help names for a verb, and those the verb takes.
struct HelpKinds {
    QStringList named;
    QStringList taken;
};

// The kinds named by the help: the names of its lines "  NAME   description", or of a line
// "  NAME, NAME, ...", that follow the line ending with `head`. Taken: of the program's report kinds and the names the help
// gives, those that `run` (the verb run with the name on a missing class file) does not
// refuse as a usage error (exit 2).
HelpKinds KindsOfHelp(const QByteArray& help, const QByteArray& head, const std::function<int(const QString& kind)>& run);
