#pragma once

#include "setup/ClassSetupForms.h"
#include "setup/ui/SetupRowsDialog.h"

#include <vector>

// "Assignment Categories" of a subject: per category (or standard) its name, its number of
// assignments and whether it counts in the final averages.
class CGBDialogSetCategories : public SetupRowsDialog
{
    Q_OBJECT
public:
    CGBDialogSetCategories(CategoryPage page, const QString& subject, const std::vector<CategorySetupRow>& rows,
        QWidget* parent = nullptr);

    std::vector<CategorySetupRow> Rows() const;

protected:
    QString Check() const override;

private:
    CategoryPage m_page;
};
