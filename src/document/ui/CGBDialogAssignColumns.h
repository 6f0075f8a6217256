#pragma once

#include "document/StructureEditor.h"
#include "document/ui/CGBDialogListChoice.h"

class QRadioButton;
class QSpinBox;

// "Add Assignments" and "Delete Assignments": the category (the list), the number of
// columns (edit 1045, 1 to 99) and where (radio group from 1044): at the end, or at the
// selected column. Adding starts with neither place chosen, which adds before the
// selection; deleting starts with one column from the end.
class CGBDialogAssignColumns : public CGBDialogListChoice
{
    Q_OBJECT
public:
    enum class Kind { Add, Delete };

    CGBDialogAssignColumns(Kind kind, const QStringList& categories, QWidget* parent = nullptr);

    // The choice after OK; the category is 1-based.
    AssignmentColumnsChoice Choice() const;

private:
    QSpinBox* m_count;
    QRadioButton* m_atEnd;
};
