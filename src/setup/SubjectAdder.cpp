/*
 * Adds a subject provisionally: it joins the end of the class's list, goes through its pages
 * there, and is then either counted or removed. Until the pages have passed, m_subjectCount does
 * not include it.
 */
#include "setup/SubjectAdder.h"

#include "document/CGDoc.h"
#include "grading/TermWeightsStep.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "setup/ClassSetupPages.h"
#include "setup/SetupChecks.h"
#include "setup/SetupMessages.h"
#include "setup/SubjectSetup.h"


bool SubjectAdder::Add(const AddSubjectForm& form, CGBSubject& shown)
{
    if (const QString why = SetupChecks::Integer(form.categories, 1, SetupChecks::kMaxCategories); !why.isEmpty()) {
        SetupMessages::Tell(m_doc.Program().prompt, why);
        return false;
    }
    auto added = std::make_unique<CGBSubject>();
    added->m_name = form.name;
    added->m_weighted = form.weighted && !m_doc.m_standardsBased ? 1 : 0;
    // Numbered from the count before the addition: in a class of 4 subjects the new one gets 4,
    // and the count then becomes 5.
    added->m_number = m_doc.m_subjectCount;
    m_doc.m_subjects.push_back(std::move(added));
    // The move has emptied added, so the subject is reached through the list from here on.
    CGBSubject& subject = *m_doc.m_subjects.back();
    const bool made = SubjectSetup(m_doc, m_pages).Run(subject, SetupChecks::Count(form.categories))
        && (!m_doc.m_hasPreviousTerms || EnterTermWeights(subject));
    if (!made) {
        m_doc.m_subjects.pop_back();
        // SubjectSetup::Run made the class show the new subject, so the former one has to be shown
        // again.
        m_doc.ShowSubject(shown);
        return false;
    }
    ++m_doc.m_subjectCount;
    m_doc.SetModified(true, false);
    return true;
}

bool SubjectAdder::EnterTermWeights(CGBSubject& subject)
{
    // One weight per grading period of the class, held to the same total as Grading Period
    // Weights holds them, so that the subject's combined average counts every period once.
    return TermWeightsStep::EditSubject(
        m_doc, subject, [this](const TermWeightsStep::Form& form) { return m_pages.TermWeightsPage(form); },
        m_doc.Program().prompt);
}
