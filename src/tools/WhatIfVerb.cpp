// The verb that answers a What If? question for one student of a class.

#include "document/CGDoc.h"
#include "grading/WhatIfQuestion.h"
#include "model/CGBSubject.h"
#include "tools/ToolOutput.h"
#include "tools/ToolRun.h"


namespace {

// Checks the options in the order they are needed, opens the class, makes the row's student the
// current one and lets WhatIfQuestion calculate. The sentence is printed only if neither the
// answer nor a message stops it.
int WhatIf(ToolRun& run)
{
    if (!run.Parse({QStringLiteral("row"), QStringLiteral("points"), QStringLiteral("target"),
            QStringLiteral("category")})
        || run.Positional().size() != 1)
        return run.Usage();
    // Without --category the question names none (0), which only an unweighted subject takes.
    const std::optional<int> row = run.Number(QStringLiteral("row"), ToolNumber::Index());
    // A bad row leaves this empty too, so the one test below covers both numbers.
    const std::optional<int> category = row ? run.Number(QStringLiteral("category"), ToolNumber::Index(), 0) : std::nullopt;
    if (!category)
        return ToolRun::UsageError;
    auto doc = run.Open(run.Positional()[0]);
    if (!doc)
        return ToolRun::Failed;
    // Rows count from 1, so a row equal to the student count is still the last student.
    if (!doc->SubjectInFront() || *row > doc->m_studentCount)
        return run.Fail(QStringLiteral("the class has no student in row %1").arg(*row));
    // The question carries no student, so the choice is made in the document before Calculate: row
    // 3 becomes index 2. Nothing here saves the document, so the file keeps its own.
    doc->m_currentStudent = std::int16_t(*row - 1);
    const WhatIfQuestion question{
        run.Option(QStringLiteral("points")), run.Option(QStringLiteral("target")), *category};
    // Taken before Calculate, so that a message shown during the calculation can be told from
    // earlier ones.
    const std::size_t shownBefore = run.Prompt().Shown();
    CGBSubject& subject = *doc->SubjectInFront();
    const WhatIfQuestion::Answer answer
        = question.Calculate(*doc, subject, doc->Program(), subject.m_weighted != 0);
    if (!answer.refusal.isEmpty()) {
        run.Prompt().Inform(QStringLiteral("G"), answer.refusal, Prompt::Icon::Warning);
        return run.Stop();
    }
    // The calculation can show a message yet return no refusal; its sentence is then not printed.
    if (run.Prompt().Shown() != shownBefore)
        return run.Stop();
    ToolOutput::Out(answer.sentence + QLatin1Char('\n'));
    return ToolRun::Done;
}

const ToolVerbRegistration whatIf({QStringLiteral("whatif"),
    QStringLiteral("IN --row R --points P --target T [--category K]"),
    QStringLiteral("Answers the grid bar's What If? for the student in row R (from 1) of the current subject of\n"
                   "the class file IN: the points needed on a next assignment worth P points for an overall\n"
                   "average of T percent, printed as the dialog shows it. A weighted subject needs the\n"
                   "category K (from 1) the assignment goes to. The class is not changed.\n"
                   "Exits 3 with the dialog's message on stderr for a missing value or a category without\n"
                   "weight."),
    &WhatIf});

} // namespace
