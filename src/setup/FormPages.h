#pragma once

#include "setup/ClassSetupPages.h"

#include <set>

// The set-up pages answered from a whole form, as `marklow-tool new` answers them: each
// page once, in the wizard's order; a page shown again (the wizard went back after a
// message) is cancelled, so a form the wizard refuses ends in no class. It creates a class
// without welcome pages and asks for no student information.
class FormPages : public ClassSetupPages
{
public:
    explicit FormPages(ClassSetupForm form) : m_form(std::move(form)) {}

    Welcome WelcomePage(bool offerSample) override;
    bool FirstRunPage(bool& dontShowAgain) override;
    bool GradingSystemPage(bool& standardsBased) override;
    bool ClassDataPage(ClassDataForm& form) override;
    bool RubricScalePage(ScaleForm& form) override;
    bool LetterScalePage(ScaleForm& form) override;
    bool SubjectsPage(bool standardsBased, std::vector<SubjectSetupRow>& rows) override;
    bool CategoriesPage(CategoryPage page, const QString& subject, std::vector<CategorySetupRow>& rows) override;
    std::optional<std::vector<int>> CategoryWeightsPage(const std::vector<GradingOptions::WeightRow>& rows) override;
    std::optional<std::vector<int>> TermWeightsPage(const TermWeightsStep::Form& form) override;
    bool CountMissingPage(bool& countAsZero) override;
    void SetupDonePage(bool& dontShowAgain) override;
    bool EnterStudentInfoPage() override;

private:
    enum class Page { GradingSystem, ClassData, Rubric, Subjects, TermWeights };
    // True the first time the page is shown.
    bool First(Page page);
    bool Scale(ScaleForm& form) const;

    ClassSetupForm m_form;
    std::set<Page> m_shown;
    std::size_t m_nextSubject = 0;
};
