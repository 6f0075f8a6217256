/*
 * Lists a subject's categories for the print choice, each with its number of used columns and not
 * yet selected.
 */
#include "reports/PrintCategoriesChoice.h"

#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"

namespace {

// Columns with an assignment ID or, without one, a maximum-points text.
int UsedColumns(const CGBCategory& category)
{
    int count = 0;
    for (int c = 0; c < category.m_columnCount; ++c) {
        const CGBCellRecord* id = category.HeaderCell(0, c);
        const CGBCellRecord* maximum = category.HeaderCell(1, c);
        // A column counts once even if it has both texts; one with neither is skipped, wherever it
        // stands.
        if ((id && !id->m_text.isEmpty()) || (maximum && !maximum->m_text.isEmpty()))
            ++count;
    }
    return count;
}

} // namespace

PrintCategoriesChoice PrintCategoriesChoice::FromSubject(const CGBSubject* subject)
{
    PrintCategoriesChoice choice;
    for (int k = 1; subject && k <= subject->m_categoryCount; ++k) {
        // Absent categories get no row, so a row's index can differ from its category number.
        if (const CGBCategory* category = subject->Category(k))
            choice.rows.push_back({category->GetName(), UsedColumns(*category), false});
    }
    return choice;
}
