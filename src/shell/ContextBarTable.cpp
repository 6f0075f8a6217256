#include "shell/ContextBarTable.h"

#include <QMetaObject>
#include <QObject>
#include <QVariant>

#include <map>

namespace {

const std::map<QString, int>& Bars()
{
    static const std::map<QString, int> bars = {
        {QStringLiteral("CGBSplit"), CONTEXT_BAR_GRID},
        {QStringLiteral("CGBStudentReportPane"), CONTEXT_BAR_STUDENT_REPORT},
        {QStringLiteral("CGBAssignmentReportPane"), CONTEXT_BAR_ASSIGNMENT_REPORT},
        {QStringLiteral("CGBBarAssignGraphPane"), CONTEXT_BAR_GRAPH},
        {QStringLiteral("CGBBarClassGraphPane"), CONTEXT_BAR_GRAPH},
        {QStringLiteral("CGBPieAssignGraphPane"), CONTEXT_BAR_GRAPH},
        {QStringLiteral("CGBPieClassGraphPane"), CONTEXT_BAR_GRAPH},
        {QStringLiteral("CGBStudentGraphPane"), CONTEXT_BAR_GRAPH},
        {QStringLiteral("CGBScaler"), CONTEXT_BAR_CURVE},
        {QStringLiteral("CGBDeficiencyPane"), CONTEXT_BAR_CUTOFF_REPORT},
        {QStringLiteral("CGBProficiencyPane"), CONTEXT_BAR_CUTOFF_REPORT},
        {QStringLiteral("CGBAttendDailyReport"), CONTEXT_BAR_PRINT},
        {QStringLiteral("CGBStudentReportCard2"), CONTEXT_BAR_REPORT_CARD1},
        {QStringLiteral("CGBMissingAssignReportPane"), CONTEXT_BAR_MISSING},
        {QStringLiteral("CGBStudentAttendanceReport"), CONTEXT_BAR_ATTENDANCE},
        {QStringLiteral("CGBClassStatistics"), CONTEXT_BAR_STATISTICS},
        {QStringLiteral("CGBStudentReportCard"), CONTEXT_BAR_STUDENT_CARD},
        {QStringLiteral("CGBParentLetterPane"), CONTEXT_BAR_STUDENT_CARD},
        {QStringLiteral("CGBStudentReportCard3"), CONTEXT_BAR_REPORT_CARD2},
        {QStringLiteral("CGBClassroomPane"), CONTEXT_BAR_NONE},
        {QStringLiteral("CGBCommentsView"), CONTEXT_BAR_NONE},
    };
    return bars;
}

} // namespace

std::optional<int> ContextBarTable::ForClasses(const QStringList& classChain)
{
    for (const QString& name : classChain) {
        const auto it = Bars().find(name);
        if (it != Bars().end())
            return it->second;
    }
    return std::nullopt;
}

QStringList ContextBarTable::ClassChain(const QObject* view)
{
    QStringList chain;
    for (const QMetaObject* meta = view ? view->metaObject() : nullptr; meta; meta = meta->superClass())
        chain.append(QString::fromLatin1(meta->className()).section(QStringLiteral("::"), -1));
    return chain;
}

std::optional<int> ContextBarTable::ForView(const QObject* view)
{
    if (const QVariant bar = view ? view->property(kViewProperty) : QVariant(); bar.isValid())
        return bar.toInt();
    return ForClasses(ClassChain(view));
}
