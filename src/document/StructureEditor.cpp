/*
 * Changes the shape of a class: its assignment columns, categories, subjects and the student
 * column. Edits of categories keep three things in step, namely the subject's category list, its
 * count and the columns of its "Summary" at index 0. Most edits end in Changed, which recalculates
 * a subject only when given one; refusals with a message go through Refused. Deleting a category
 * with weights wraps the plain deletion between two steps of CategoryWeightsStep.
 */
#include "document/StructureEditor.h"

#include "document/CGDoc.h"
#include "grading/GradingOptions.h"
#include "model/CGBCategory.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/CStringArray.h"
#include "model/FormatHelpers.h"
#include "platform/AppState.h"
#include "platform/ProgramName.h"
#include "platform/Prompt.h"

namespace {

// Limits one addition, not the size of a category; it also bounds the assignments a new category
// starts with.
constexpr int kMaxColumnsAdded = 99;
constexpr int kSubjectNameLimit = 14;
constexpr int kWidestNameColumn = 250;

Prompt::Answer AskAboutStructure(CGDoc& doc, const QString& text, Prompt::Icon icon, Prompt::Buttons buttons)
{
    Prompt* prompt = doc.Program().prompt;
    // Without a prompt the answer is Yes, so DeleteSubject goes ahead unasked.
    return prompt ? prompt->Ask(ProgramName::kTitle, text, icon, buttons) : Prompt::Answer::Yes;
}

} // namespace

// The result is always false, so a caller can show the reason and give up in one return statement.
bool StructureEditor::Refused(const QString& why)
{
    AskAboutStructure(m_doc, why, Prompt::Icon::Warning, Prompt::Buttons::Ok);
    return false;
}

// A null subject means that no scores are affected: the class is still marked modified and its
// panes are rebuilt, but no grades are calculated.
void StructureEditor::Changed(CGBSubject* scoresOf)
{
    m_doc.SetModified(true, scoresOf != nullptr);
    m_doc.m_rebuildPanes = 1;
    if (scoresOf)
        m_doc.CalculateGrades(scoresOf, true);
}

// Valid numbers start at 1, which keeps the "Summary" at 0 out of reach of these edits. The
// teacher is told here, so callers just return on null.
CGBCategory* StructureEditor::CategoryToEdit(CGBSubject& subject, int k)
{
    CGBCategory* category = k >= 1 && k <= subject.m_categoryCount ? subject.Category(k) : nullptr;
    if (!category)
        Refused(QStringLiteral("There is no such assignment category in this subject."));
    return category;
}

int StructureEditor::SummaryColumnsPerCategory(const CGBSubject& subject) const
{
    // The width for one category less the width for none leaves what a single category adds;
    // columns present in both cancel out.
    return CGBSubject::SummaryColumns(1, m_doc.m_standardsBased, subject.m_weighted)
        - CGBSubject::SummaryColumns(0, m_doc.m_standardsBased, subject.m_weighted);
}

bool StructureEditor::AddAssignments(
    CGBSubject& subject, const AssignmentColumnsChoice& choice, int selectedColumn)
{
    CGBCategory* category = CategoryToEdit(subject, choice.category);
    if (!category || choice.count < 1 || choice.count > kMaxColumnsAdded)
        return false;
    const int column = choice.atEnd ? category->m_columnCount : selectedColumn;
    if (!category->InsertAssignments(column, choice.count))
        return Refused(QStringLiteral("The assignments cannot be added to \"%1\".").arg(category->m_name));
    Changed(&subject);
    return true;
}

bool StructureEditor::DeleteAssignments(
    CGBSubject& subject, const AssignmentColumnsChoice& choice, int selectedColumn)
{
    CGBCategory* category = CategoryToEdit(subject, choice.category);
    if (!category)
        return false;
    // A selection is needed only when removal does not count back from the end. Columns start at
    // 1, so 0 or less means nothing is selected.
    if (!choice.atEnd && selectedColumn <= 0)
        return Refused(QStringLiteral("Select the first assignment to remove."));
    const QString refusal = QStringLiteral("\"%1\" does not have these assignments to remove.").arg(category->m_name);
    // The count is checked before it is taken from the column count.
    if (choice.count < 1 || choice.count > category->m_columnCount)
        return Refused(refusal);
    // Removing 3 of 10 columns from the end starts at 10 - 3 + 1 = 8 and takes 8, 9 and 10.
    const int first = choice.atEnd ? category->m_columnCount - choice.count + 1 : selectedColumn;
    if (!category->DeleteAssignments(first, choice.count))
        return Refused(refusal);
    Changed(&subject);
    return true;
}

bool StructureEditor::AddCategory(CGBSubject& subject, const QString& name, int assignments)
{
    CGBCategory* summary = subject.Category(0);
    if (!summary || assignments < 1 || assignments > kMaxColumnsAdded)
        return false;
    const int perCategory = SummaryColumnsPerCategory(subject);
    // The summary is widened before the subject is touched, because this step can fail and a
    // refusal must leave the category count as it was.
    if (!summary->InsertAssignments(summary->m_columnCount, perCategory))
        return Refused(QStringLiteral("The summary of this subject cannot take another category."));
    // A negative count is treated as 0, so the category added then becomes number 1.
    subject.m_categoryCount = std::max(subject.m_categoryCount, 0) + 1;
    auto category = std::make_unique<CGBCategory>();
    category->SetDocument(&m_doc);
    category->SetSubject(&subject);
    category->SetName(name.left(30));
    // m_number is one more than the index in m_categories: the third category sits at index 3 and
    // gets 4. DeleteCategory restores the same numbering.
    category->m_number = std::int16_t(subject.m_categoryCount + 1);
    category->BuildGrid(m_doc.m_studentCount, std::int16_t(assignments));
    category->m_cellWidth = CGBCategory::NewCellWidth(m_doc.m_charWidths);
    subject.m_categories.push_back(std::move(category));
    // The existing weights stay as they are and the new category starts at 0.
    if (subject.m_weighted)
        subject.m_weights.resize(std::size_t(subject.m_categoryCount), 0);
    // The current category uses the same numbering as m_number, so the new category becomes the
    // current one.
    m_doc.m_currentCategory = std::int16_t(subject.m_categoryCount + 1);
    Changed(&subject);
    return true;
}

bool StructureEditor::DeleteCategory(CGBSubject& subject, int k)
{
    CGBCategory* category = CategoryToEdit(subject, k);
    if (!category)
        return false;
    CGBCategory* summary = subject.Category(0);
    const int perCategory = SummaryColumnsPerCategory(subject);
    // The last columns of the summary go, whichever category is deleted: with 8 columns and 2 per
    // category, 7 and 8. Changed then has the grades calculated again for the categories that
    // remain. Doing this first means a mismatch is refused before anything is erased.
    if (!summary || !summary->DeleteAssignments(summary->m_columnCount - perCategory + 1, perCategory))
        return Refused(QStringLiteral("The summary of this subject does not match its categories."));
    subject.m_categories.erase(subject.m_categories.begin() + k);
    subject.m_categoryCount -= 1;
    // Categories after the deleted one have moved down by one index, so their numbers are set
    // again to index plus one.
    for (int j = 1; j <= subject.m_categoryCount; ++j)
        subject.Category(j)->SetNumber(std::int16_t(j + 1));
    // The old weights no longer match the categories; the overload that asks for weights supplies
    // new ones after this call.
    subject.m_weights.clear();
    m_doc.m_currentCategory = 1;
    Changed(&subject);
    return true;
}

bool StructureEditor::DeleteCategory(CGBSubject& subject, int k, const CategoryWeightsStep::Ask& ask)
{
    // The weights are settled while the category still exists, as k refers to the list before
    // deletion. No result means nothing is deleted, and the new weights are taken over only after
    // the deletion has succeeded, since it clears the old ones.
    const std::optional<std::vector<int>> weights
        = CategoryWeightsStep::WeightsWithout(subject, k, ask, m_doc.Program().prompt);
    if (!weights || !DeleteCategory(subject, k))
        return false;
    CategoryWeightsStep::TakeAfterDelete(m_doc, subject, *weights, ask, m_doc.Program().prompt);
    return true;
}

bool StructureEditor::DeleteSubject(int index)
{
    if (index < 0 || std::size_t(index) >= m_doc.m_subjects.size())
        return false;
    if (m_doc.m_subjects.size() == 1)
        return Refused(QStringLiteral("A class needs at least one subject."));
    const QString name = m_doc.m_subjects[std::size_t(index)]->m_name;
    const auto answer = AskAboutStructure(m_doc,
        QStringLiteral("You are about to delete the subject %1 and all the grades it contains. "
                       "Do you want to continue?")
            .arg(name),
        Prompt::Icon::Warning, Prompt::Buttons::YesNo);
    if (answer != Prompt::Answer::Yes)
        return false;
    m_doc.RemoveSubject(std::size_t(index));
    // Earlier-period averages are kept per subject position: the later subjects' lists
    // move up with their subjects.
    for (auto& student : m_doc.m_students) {
        // A student's list can be shorter than the list of subjects; one that ends before this
        // position has nothing to remove.
        if (student && std::size_t(index) < student->m_termAverages.size())
            student->m_termAverages.erase(student->m_termAverages.begin() + index);
    }
    m_doc.m_currentCategory = 1;
    Changed(nullptr);
    return true;
}

std::vector<CategoryInfoRow> StructureEditor::CategoryInfoRows(const CGBSubject& subject) const
{
    std::vector<CategoryInfoRow> rows;
    const int charWidth = m_doc.m_charWidths.grid;
    for (int k = 1; k <= subject.m_categoryCount; ++k) {
        const CGBCategory* category = subject.Category(k);
        if (!category)
            continue;
        // The text "0" stands for automatic width. It is also shown when the character width is
        // below 1, which keeps the division below from dividing by zero. Otherwise whole
        // characters are shown: a cell width of 75 at 8 per character gives 9.
        const bool automatic = category->m_autoWidth != 0 || charWidth < 1;
        rows.push_back({category->m_name,
            automatic ? QStringLiteral("0") : QString::number(category->m_cellWidth / charWidth),
            category->m_excluded != 0});
    }
    return rows;
}

bool StructureEditor::ChangeCategoryInfo(
    CGBSubject& subject, const std::vector<CategoryInfoRow>& rows, bool& weightsToEdit)
{
    weightsToEdit = false;
    // The rows are built again from the class as it stands, and each edited row is compared with
    // its counterpart. A different number of rows cannot be matched up and is refused.
    const std::vector<CategoryInfoRow> shown = CategoryInfoRows(subject);
    if (rows.size() != shown.size())
        return false;
    // Only what the teacher changed is written: a width shown in characters would come back
    // rounded, and the exclusions recalculate the grades.
    const int nameLimit = m_doc.m_standardsBased ? 50 : 30;
    bool changed = false;
    bool exclusionsChanged = false;
    std::vector<bool> excluded;
    for (int k = 1; k <= subject.m_categoryCount; ++k) {
        CGBCategory& category = *subject.Category(k);
        // Rows leave out the "Summary", so category 1 is row 0.
        const CategoryInfoRow& row = rows[std::size_t(k - 1)];
        const CategoryInfoRow& was = shown[std::size_t(k - 1)];
        if (row.name != was.name) {
            category.SetName(row.name.left(nameLimit));
            changed = true;
        }
        if (row.widthText != was.widthText) {
            // A "0" only switches the automatic width on and leaves the stored width alone. Other
            // text is cut to a whole number, so "12.7" passes 12 on.
            if (row.widthText.trimmed() == QLatin1String("0"))
                category.m_autoWidth = 1;
            else
                category.SetCellWidth(int(TextToDouble(row.widthText)));
            changed = true;
        }
        // Collected for every category, changed or not, because the exclusions are handed over as
        // one complete list.
        excluded.push_back(row.excluded);
        exclusionsChanged = exclusionsChanged || row.excluded != was.excluded;
    }
    // Changed exclusions go to GradingOptions, whose answer tells the caller whether weights need
    // editing. New names or widths alone leave the grades valid, so the class is only marked
    // modified.
    if (exclusionsChanged)
        weightsToEdit = GradingOptions::SetExcludedCategories(m_doc, subject, excluded);
    else if (changed)
        m_doc.SetModified(true, false);
    m_doc.m_rebuildPanes = 1;
    return true;
}

bool StructureEditor::ChangeSubjectNames(const QStringList& names)
{
    if (names.size() != qsizetype(m_doc.m_subjects.size()))
        return false;
    bool changed = false;
    for (std::size_t i = 0; i < m_doc.m_subjects.size(); ++i) {
        // The name is cut before it is compared, so a difference beyond the 14th character does
        // not count as a change.
        const QString name = names[qsizetype(i)].left(kSubjectNameLimit);
        changed = changed || m_doc.m_subjects[i]->m_name != name;
        m_doc.m_subjects[i]->m_name = name;
    }
    if (changed)
        Changed(nullptr);
    return true;
}

bool StructureEditor::ChangeStudentColumn(int charLimit, int columnWidth)
{
    if (charLimit < 3 || charLimit > 35 || columnWidth < 10 || columnWidth > 300)
        return false;
    // Widths from 251 to 300 are accepted but stored as 250. Limiting comes before the comparison,
    // so entering 280 when 250 is stored changes nothing and does not mark the class modified.
    const std::int16_t width = std::int16_t(std::min(columnWidth, kWidestNameColumn));
    if (m_doc.m_info.nameMaxChars == charLimit && m_doc.m_view.nameColumnWidth == width)
        return true;
    m_doc.m_info.nameMaxChars = std::int16_t(charLimit);
    m_doc.m_view.nameColumnWidth = width;
    Changed(nullptr);
    return true;
}
