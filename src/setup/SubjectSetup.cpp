/*
 * Takes one subject through its pages in a fixed order: categories, then weights if they are
 * needed, then the letter scale of a traditional class. It changes the subject directly, so a page
 * cancelled late leaves the categories already built in place for the caller to discard.
 */
#include "setup/SubjectSetup.h"

#include "document/CGDoc.h"
#include "grading/GradingOptions.h"
#include "model/CGBCategory.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "setup/ClassSetupPages.h"
#include "setup/ScaleForm.h"
#include "setup/SetupChecks.h"
#include "setup/SetupMessages.h"

namespace {

const QString kDefaultAssignments = QStringLiteral("10");

} // namespace

CategoryPage SubjectSetup::PageFor(const CGBSubject& subject, bool standardsBased)
{
    if (standardsBased)
        return CategoryPage::Standards;
    return subject.m_weighted ? CategoryPage::Weighted : CategoryPage::Unweighted;
}

std::vector<CategorySetupRow> SubjectSetup::PrefilledRows(const CGBSubject& subject, int rows)
{
    std::vector<CategorySetupRow> prefilled;
    for (int i = 0; i < rows; ++i) {
        CategorySetupRow row;
        row.assignments = kDefaultAssignments;
        // Rows count from 0 but categories from 1. With 2 categories and 4 rows, the last two rows
        // stay unnamed with the default number of assignments.
        if (const CGBCategory* category = subject.Category(i + 1)) {
            row.name = category->GetName();
            row.assignments = QString::number(category->m_columnCount);
            row.weight = QString::number(category->m_weight);
            row.dontCount = category->m_excluded != 0;
        }
        prefilled.push_back(row);
    }
    return prefilled;
}

bool SubjectSetup::Run(CGBSubject& subject, int categories)
{
    m_doc.ShowSubject(subject);
    const CategoryPage page = PageFor(subject, m_doc.m_standardsBased);
    std::vector<CategorySetupRow> rows = PrefilledRows(subject, categories);
    if (!m_pages.CategoriesPage(page, subject.m_name, rows))
        return false;
    // Checked before SetUpCategories builds anything from the rows. A refused page is not shown
    // again; the whole set-up of the subject fails.
    if (const QString why = SetupChecks::Categories(page, rows); !why.isEmpty()) {
        SetupMessages::Tell(m_doc.Program().prompt, why);
        return false;
    }
    if (subject.SetUpCategories(rows, m_doc))
        SetupMessages::TellUnnamedCategoriesLeftOut(m_doc.Program().prompt);
    if (page == CategoryPage::Weighted && !EnterWeights(subject))
        return false;
    // A standards-based class ends here, since its scale is the class's rubric and not the
    // subject's.
    return m_doc.m_standardsBased || EnterScale(subject);
}

bool SubjectSetup::EnterWeights(CGBSubject& subject)
{
    // Weights already totalling 100 on the categories page skip the weights page; 50, 30 and 10
    // make 90 and open it.
    if (subject.WeightsTotalHundred())
        return true;
    SetupMessages::Tell(m_doc.Program().prompt, QStringLiteral("Category Weights must total 100%"));
    // Repeats until ApplyCategoryWeights accepts the percents; a page without an answer is the
    // other way out.
    for (;;) {
        const std::optional<std::vector<int>> percents =
            m_pages.CategoryWeightsPage(GradingOptions::CategoryWeightRows(subject));
        if (!percents)
            return false;
        if (GradingOptions::ApplyCategoryWeights(subject, *percents, m_doc.Program().prompt))
            return true;
    }
}

bool SubjectSetup::EnterScale(CGBSubject& subject)
{
    return ScaleForm::EditFromDefault(m_doc, &subject, subject.m_gradeScale, subject.m_name,
        [this](ScaleForm& form) { return m_pages.LetterScalePage(form); });
}
