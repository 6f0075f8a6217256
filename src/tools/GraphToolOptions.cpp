/*
 * Turns a graph verb's command line into finished graph data. Build checks the arguments and the
 * graph name, opens the class, lets Read put the chosen subject in front and fill the choice, then
 * calculates the grades and makes the graph. The subject travels through the document's subject in
 * front, not through the choice, so Read has to come before the calculation. A failure returns
 * nothing and leaves the exit code in the caller's failure variable.
 */
#include "tools/GraphToolOptions.h"

#include "document/CGDoc.h"
#include "platform/AppState.h"
#include "reports/ReportGrades.h"
#include "reports/ReportRequest.h"
#include "tools/ReportToolOptions.h"
#include "tools/ToolRun.h"

#include <optional>

// The four names come first and in this order because Read takes them by position; a verb's extra
// options may only follow them.
QStringList GraphToolOptions::ValueOptions(const QStringList& extra)
{
    return QStringList{QStringLiteral("subject"), QStringLiteral("category"), QStringLiteral("column"),
               QStringLiteral("student")}
        + extra;
}

QString GraphToolOptions::Help()
{
    return QStringLiteral("  --subject S    the subject, counted from 1 (default: the one the class shows)\n"
                          "  --category K   the assignment category, counted from 1 (default 1)\n"
                          "  --column C     the assignment column of the category, counted from 1 (default 1)\n"
                          "  --student ROW  the student's row, counted from 1 (default 1)");
}

bool GraphToolOptions::Read(ToolRun& run, CGDoc& doc, ClassGraphs::Choice& choice)
{
    // Remembered separately because an absent --subject also reads as 1 below, and could not be
    // told from a given 1.
    const bool subjectGiven = !run.Option(QStringLiteral("subject")).isEmpty();
    int values[4] = {};
    const QStringList names = ValueOptions(); // subject, category, column, student
    for (int i = 0; i < 4; ++i) {
        const std::optional<int> value = run.Number(names[i], ToolNumber::Index(), 1);
        if (!value)
            return false;
        values[i] = *value;
    }
    const auto [subject, category, column, student] = values;
    // Also catches a class without subjects, where even the default 1 is too high.
    if (subject > int(doc.m_subjects.size())) {
        ToolFail(QStringLiteral("--subject %1: the class has %2 subjects").arg(subject).arg(doc.m_subjects.size()),
            ToolRun::UsageError);
        run.Usage();
        return false;
    }
    // Without the option the subject the class already shows stays in front, whatever its number.
    if (subjectGiven)
        doc.ShowSubject(*doc.m_subjects[std::size_t(subject - 1)]);
    doc.CalculateGrades(false);
    // The category stays counted from 1, while column and student become counted from 0:
    // --category 2 --column 3 --student 1 gives 2, 2 and 0.
    choice.category = category;
    choice.column = column - 1;
    choice.student = student - 1;
    return true;
}

std::optional<GraphToolOptions::Graph> GraphToolOptions::Build(ToolRun& run, const QString& prefix, int& failure)
{
    // Set in advance for the argument errors, including a false result from Read, which sets no
    // code itself. The later failures overwrite it.
    failure = ToolRun::UsageError;
    if (!run.Parse(ValueOptions()) || run.Positional().size() != 3) {
        run.Usage();
        return std::nullopt;
    }
    const QString name = run.Positional()[0];
    // The prefix is cut off before the lookup, so Find sees only the bare kind; a name without the
    // prefix is refused without one.
    const ClassGraphs::KindInfo* kind = name.startsWith(prefix) ? ClassGraphs::Find(name.mid(prefix.size())) : nullptr;
    if (!kind) {
        run.Usage();
        return std::nullopt;
    }
    auto doc = run.Open(run.Positional()[1]);
    ClassGraphs::Choice choice;
    if (!doc) {
        failure = ToolRun::Failed;
        return std::nullopt;
    }
    if (!Read(run, *doc, choice))
        return std::nullopt;
    // A graph counts the grades of now, as the window's graphs do, of the subject chosen.
    const int shown = ReportRequest::SubjectIndex(*doc, doc->SubjectInFront());
    // Limited to the subject in front, which Read may just have changed, so the index must be
    // taken after it.
    if (!ReportGrades::Calculate(*doc, doc->Program().excuseMissingAssignments, ReportGrades::SubjectShown(*doc, shown))) {
        failure = run.Stop();
        return std::nullopt;
    }
    Graph graph{kind->kind, ClassGraphs::Build(*doc, doc->SubjectInFront(), kind->kind, choice)};
    // The graph commands refuse a column or a student the class does not have.
    if (graph.data.title.isEmpty() && !graph.data.emptyReason.isEmpty()) {
        failure = StopAt(run, graph.data.emptyReason);
        return std::nullopt;
    }
    return graph;
}
