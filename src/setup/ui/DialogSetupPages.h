#pragma once

#include "setup/ClassSetupPages.h"

class QWidget;

// The set-up pages as the program shows them: each page a modal dialog run through the
// dialog runner, filled from the form it is given and read back after OK.
class DialogSetupPages : public ClassSetupPages
{
public:
    explicit DialogSetupPages(QWidget* parent) : m_parent(parent) {}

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

    // The text of the count-missing page.
    static const QString kCountMissingText;

private:
    QWidget* m_parent;
};
