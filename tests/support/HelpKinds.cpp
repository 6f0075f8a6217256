/*
 * Checks a program's help against its behaviour: names are read from the help text, joined with
 * the program's own report kinds, and each is tried through the callback. Both resulting lists are
 * sorted, so they can be compared directly.
 */
#include "support/HelpKinds.h"

#include "catalog/ProgramReportKinds.h"
#include "reports/ReportKind.h"

#include <QRegularExpression>

namespace {

QStringList NamedAfter(const QByteArray& help, const QByteArray& head)
{
    static const QRegularExpression kindLine(QStringLiteral("^  ([a-z0-9-]+) +\\S"));
    static const QRegularExpression listLine(QStringLiteral("^  ([a-z0-9-]+(, [a-z0-9-]+)+)$"));
    const QList<QByteArray> lines = help.split('\n');
    // If no line ends with head, the search stops at the end and the result is empty.
    qsizetype at = 0;
    while (at < lines.size() && !lines[at].endsWith(head))
        ++at;
    QStringList named;
    for (++at; at < lines.size(); ++at) {
        const QString line = QString::fromUtf8(lines[at]);
        if (const QRegularExpressionMatch list = listLine.match(line); list.hasMatch()) {
            named << list.captured(1).split(QStringLiteral(", "));
            continue;
        }
        const QRegularExpressionMatch match = kindLine.match(line);
        // The first line of neither shape, such as a blank one, ends the block, so later sections
        // are not read.
        if (!match.hasMatch())
            break;
        named << match.captured(1);
    }
    return named;
}

} // namespace

HelpKinds KindsOfHelp(const QByteArray& help, const QByteArray& head, const std::function<int(const QString& kind)>& run)
{
    HelpKinds kinds{NamedAfter(help, head), {}};
    // A copy, so kinds missing from the help are tried without being listed as named.
    QStringList candidates = kinds.named;
    for (const ReportKind* kind : ProgramReportKinds::All()) {
        if (!candidates.contains(kind->name))
            candidates << kind->name;
    }
    for (const QString& name : candidates) {
        if (run(name) != 2)
            kinds.taken << name;
    }
    kinds.named.sort();
    kinds.taken.sort();
    return kinds;
}
