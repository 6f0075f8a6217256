#pragma once

#include "grading/GradingOptions.h"
#include "grading/TermWeightsStep.h"
#include "setup/ClassSetupForms.h"

#include <QString>

#include <optional>
#include <vector>

struct ScaleForm;

// The pages that setting up a class shows, one call per page. A page edits what it is
// given and answers true for OK (or "NEXT >>"), false for Cancel (or "<< BACK"). The
// program shows dialogs; the tool and the tests answer from a form or a script.
class ClassSetupPages
{
public:
    enum class Welcome { OpenClass, CreateClass };

    virtual ~ClassSetupPages() = default;

    // ---- before the wizard
    // The welcome page: offerSample turns its open button into "Open Sample Class".
    virtual Welcome WelcomePage(bool offerSample) = 0;
    // The first-run page; dontShowAgain is its check box.
    virtual bool FirstRunPage(bool& dontShowAgain) = 0;

    // ---- the wizard
    virtual bool GradingSystemPage(bool& standardsBased) = 0;
    virtual bool ClassDataPage(ClassDataForm& form) = 0;
    // The scale of a standards-based class, or a traditional subject's letter scale.
    virtual bool RubricScalePage(ScaleForm& form) = 0;
    virtual bool LetterScalePage(ScaleForm& form) = 0;
    virtual bool SubjectsPage(bool standardsBased, std::vector<SubjectSetupRow>& rows) = 0;
    virtual bool CategoriesPage(CategoryPage page, const QString& subject, std::vector<CategorySetupRow>& rows) = 0;
    // The weights page over the categories that count: the percents entered, one per row
    // (Cancel gives the rows as they came). None when nobody can answer (a form, a
    // script), which abandons the subject.
    virtual std::optional<std::vector<int>> CategoryWeightsPage(const std::vector<GradingOptions::WeightRow>& rows) = 0;
    // Whether missing assignments count as zero; false for Cancel.
    virtual bool CountMissingPage(bool& countAsZero) = 0;
    // The closing page; dontShowAgain is its check box.
    virtual void SetupDonePage(bool& dontShowAgain) = 0;

    // The term weights of a subject added to a class with earlier grading periods: one per
    // period of the class, as entered. None when nobody can answer (a form, a script), which
    // abandons the subject; the program's page shows itself again on Cancel.
    virtual std::optional<std::vector<int>> TermWeightsPage(const TermWeightsStep::Form& form) = 0;

    // ---- after the wizard
    // "Do you wish to enter student information at this time?": true for YES.
    virtual bool EnterStudentInfoPage() = 0;
};
