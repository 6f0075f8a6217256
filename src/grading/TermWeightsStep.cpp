/*
 * Asks for the weights of the grading periods subject by subject and repeats the question until
 * the total is accepted or the teacher cancels. All entry runs through EditWeights, which works on
 * whichever weight list it is given: the subject's own for Run and EditSubject, a copy for
 * AskForPeriods. GradingOptions::SetTermWeights stores and judges each entry, and Run recalculates
 * once after the last subject.
 */
#include "grading/TermWeightsStep.h"

#include "grading/GradingOptions.h"
#include "model/CGBSubject.h"
#include "model/ClassRecords.h"

namespace {

// The earlier periods plus the current one. A negative stored count is taken as 0, so there is at
// least one period.
std::size_t PeriodsOf(const ClassRecords& doc)
{
    return std::size_t(std::max(doc.m_previousTermCount, 0)) + 1;
}

} // namespace

TermWeightsStep::Form TermWeightsStep::FormFor(const ClassRecords& doc, const CGBSubject& subject)
{
    return FormOf(subject.m_name, subject.m_termWeights, PeriodsOf(doc));
}

TermWeightsStep::Form TermWeightsStep::FormOf(
    const QString& subjectName, const std::vector<std::uint32_t>& weights, std::size_t periods)
{
    Form form{subjectName, {}};
    // Stored weights 40 and 60 with three periods give "40", "60" and an empty text; weights
    // beyond the number of periods are not shown.
    for (std::size_t p = 0; p < periods; ++p)
        form.weights.push_back(p < weights.size() ? QString::number(weights[p]) : QString());
    return form;
}

void TermWeightsStep::Run(ClassRecords& doc, CGBSubject* shown, const Ask& ask, Prompt* prompt)
{
    bool changed = false;
    for (const auto& subject : doc.m_subjects) {
        if (!subject)
            continue;
        // The weights are compared instead of using EditSubject's result, because a cancelled
        // dialog can still leave refused weights stored, and those change the grades too.
        const std::vector<std::uint32_t> before = subject->m_termWeights;
        EditSubject(doc, *subject, ask, prompt);
        changed = changed || subject->m_termWeights != before;
    }
    if (changed)
        GradingOptions::Recalculate(doc, shown);
}

bool TermWeightsStep::EditSubject(
    const ClassRecords& doc, CGBSubject& subject, const Ask& ask, Prompt* prompt)
{
    return EditWeights(subject.m_name, subject.m_termWeights, PeriodsOf(doc), ask, prompt);
}

std::vector<std::vector<std::uint32_t>> TermWeightsStep::AskForPeriods(
    const ClassRecords& doc, int periods, const Ask& ask, Prompt* prompt)
{
    std::vector<std::vector<std::uint32_t>> entered;
    for (const auto& subject : doc.m_subjects) {
        // An empty subject slot still gets an entry, so that entry i of the result belongs to
        // subject i of the class.
        entered.emplace_back();
        if (!subject)
            continue;
        entered.back() = subject->m_termWeights;
        EditWeights(subject->m_name, entered.back(), std::size_t(std::max(periods, 1)), ask, prompt);
    }
    return entered;
}

bool TermWeightsStep::EditWeights(const QString& subjectName, std::vector<std::uint32_t>& weights,
    std::size_t periods, const Ask& ask, Prompt* prompt)
{
    // Refused weights stay in the list, so the next form shows what was just entered.
    for (;;) {
        std::optional<std::vector<int>> entered = ask(FormOf(subjectName, weights, periods));
        if (!entered)
            return false;
        // The dialog has one box per grading period. A list of another length (only a
        // script can give one) counts as the boxes left empty, so that it is refused as
        // not reaching the total instead of standing for fewer periods.
        if (entered->size() != periods)
            entered->assign(periods, 0);
        if (GradingOptions::SetTermWeights(weights, *entered, prompt))
            return true;
    }
}
