#include "grading/TermWeightsStep.h"

#include "grading/GradingOptions.h"
#include "model/CGBSubject.h"
#include "model/ClassRecords.h"

TermWeightsStep::Form TermWeightsStep::FormFor(const ClassRecords& doc, const CGBSubject& subject)
{
    Form form{subject.m_name, {}};
    const std::size_t periods = std::size_t(std::max(doc.m_previousTermCount, 0)) + 1;
    for (std::size_t p = 0; p < periods; ++p) {
        form.weights.push_back(
            p < subject.m_termWeights.size() ? QString::number(subject.m_termWeights[p]) : QString());
    }
    return form;
}

void TermWeightsStep::Run(ClassRecords& doc, const Ask& ask)
{
    for (const auto& subject : doc.m_subjects) {
        if (subject)
            EditSubject(doc, *subject, ask);
    }
    GradingOptions::Recalculate(doc);
}

bool TermWeightsStep::EditSubject(ClassRecords& doc, CGBSubject& subject, const Ask& ask)
{
    for (;;) {
        const Form form = FormFor(doc, subject);
        std::optional<std::vector<int>> weights = ask(form);
        if (!weights)
            return false;
        // The dialog has one box per grading period. A list of another length (only a
        // script can give one) counts as the boxes left empty, so that it is refused as
        // not reaching the total instead of standing for fewer periods.
        if (weights->size() != form.weights.size())
            weights->assign(form.weights.size(), 0);
        if (GradingOptions::SetTermWeights(subject, *weights))
            return true;
    }
}
