#pragma once

#include "setup/ui/CGBDialogSetCategories.h"

// "Assignment Categories" of a weighted subject: the category pages' rows with the weight
// of each category.
class CGBDialogSetCategoriesW : public CGBDialogSetCategories
{
    Q_OBJECT
public:
    CGBDialogSetCategoriesW(const QString& subject, const std::vector<CategorySetupRow>& rows, QWidget* parent = nullptr)
        : CGBDialogSetCategories(CategoryPage::Weighted, subject, rows, parent)
    {
    }
};
