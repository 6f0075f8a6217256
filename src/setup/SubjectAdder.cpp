#include "setup/SubjectAdder.h"

#include "document/CGDoc.h"
#include "model/CGBSubject.h"
#include "setup/ClassSetupPages.h"
#include "setup/SetupChecks.h"
#include "setup/SetupMessages.h"
#include "setup/SubjectSetup.h"

#include <algorithm>

bool SubjectAdder::Add(const AddSubjectForm& form)
{
    if (const QString why = SetupChecks::Integer(form.categories, 1, SetupChecks::kMaxCategories); !why.isEmpty()) {
        SetupMessages::Tell(why);
        return false;
    }
    CGBSubject* before = m_doc.m_pCurrentSubject;
    auto added = std::make_unique<CGBSubject>();
    added->m_name = form.name;
    added->m_weighted = form.weighted && !m_doc.m_standardsBased ? 1 : 0;
    added->m_number = m_doc.m_subjectCount;
    m_doc.m_subjects.push_back(std::move(added));
    CGBSubject& subject = *m_doc.m_subjects.back();
    const bool made = SubjectSetup(m_doc, m_pages).Run(subject, SetupChecks::Count(form.categories))
        && (!m_doc.m_hasPreviousTerms || EnterTermWeights());
    if (!made) {
        m_doc.m_subjects.pop_back();
        m_doc.m_pCurrentSubject = before;
        return false;
    }
    ++m_doc.m_subjectCount;
    m_doc.SetModified(true, false);
    return true;
}

bool SubjectAdder::EnterTermWeights()
{
    CGBSubject& subject = *m_doc.m_pCurrentSubject;
    std::vector<int> weights(std::size_t(m_doc.m_previousTermCount + 2), 0);
    for (;;) {
        const std::optional<std::vector<int>> entered = m_pages.TermWeightsPage(subject.m_name, weights);
        if (!entered)
            return false;
        weights = *entered;
        subject.m_termWeights.clear();
        long long total = 0;
        for (int weight : weights) {
            subject.m_termWeights.push_back(std::uint32_t(std::max(weight, 0)));
            total += weight;
        }
        // Two entries are this period and the last; more take two semesters.
        if (total == (weights.size() == 2 ? 100 : 200))
            return true;
        SetupMessages::Tell(QStringLiteral("Term Weights must total 100% for each semester"));
    }
}
