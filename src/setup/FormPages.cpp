/*
 * Answers every set-up page from one stored form, with nobody to ask. Pages that go through First
 * answer false when shown a second time, so a form the wizard keeps refusing ends the set-up
 * instead of looping. Subject and category rows are taken only when their number matches the rows
 * the wizard prepared.
 */
#include "setup/FormPages.h"

#include "setup/ScaleForm.h"

bool FormPages::First(Page page)
{
    // The insert both tests and marks: its second value is true only if the page was not yet in
    // the set.
    return m_shown.insert(page).second;
}

ClassSetupPages::Welcome FormPages::WelcomePage(bool)
{
    return Welcome::CreateClass;
}

bool FormPages::FirstRunPage(bool&)
{
    return true;
}

bool FormPages::GradingSystemPage(bool& standardsBased)
{
    standardsBased = m_form.standardsBased;
    return First(Page::GradingSystem);
}

bool FormPages::ClassDataPage(ClassDataForm& form)
{
    form = m_form.data;
    return First(Page::ClassData);
}

bool FormPages::Scale(ScaleForm& form) const
{
    // A form without a scale leaves the entries as the caller filled them.
    if (m_form.scale)
        form.entries = *m_form.scale;
    form.saveAsDefault = m_form.saveScaleAsDefault;
    return true;
}

bool FormPages::RubricScalePage(ScaleForm& form)
{
    return First(Page::Rubric) && Scale(form);
}

bool FormPages::LetterScalePage(ScaleForm& form)
{
    return Scale(form);
}

bool FormPages::SubjectsPage(bool, std::vector<SubjectSetupRow>& rows)
{
    // First runs before the sizes are compared, so a mismatch uses up the page too.
    if (!First(Page::Subjects) || rows.size() != m_form.subjects.size())
        return false;
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = m_form.subjects[i].row;
    m_nextSubject = 0;
    return true;
}

bool FormPages::CategoriesPage(CategoryPage, const QString&, std::vector<CategorySetupRow>& rows)
{
    if (m_nextSubject >= m_form.subjects.size())
        return false;
    // The index moves on before the row count is checked, so each call takes the next subject's
    // categories.
    const std::vector<CategorySetupRow>& given = m_form.subjects[m_nextSubject++].categories;
    if (rows.size() != given.size())
        return false;
    rows = given;
    return true;
}

std::optional<std::vector<int>> FormPages::CategoryWeightsPage(const std::vector<GradingOptions::WeightRow>&)
{
    return std::nullopt;
}

std::optional<std::vector<int>> FormPages::TermWeightsPage(const TermWeightsStep::Form&)
{
    if (!First(Page::TermWeights))
        return std::nullopt;
    return m_form.termWeights;
}

bool FormPages::CountMissingPage(bool& countAsZero)
{
    countAsZero = m_form.countMissingAsZero;
    return true;
}

void FormPages::SetupDonePage(bool&)
{
}

bool FormPages::EnterStudentInfoPage()
{
    return false;
}
