#pragma once

#include "seating/ui/CGBDialogSeatingEntry.h"

// "Mixed Ability Grouping": the number of students in a group. The classroom tells the
// teacher when the size is not one it can lay out.
class CGBDialogGroupStudents : public CGBDialogSeatingEntry
{
    Q_OBJECT
public:
    explicit CGBDialogGroupStudents(QWidget* parent = nullptr);

    // The size entered; 0 for an entry that is not a whole number.
    int GroupSize() const;
    // Shows the dialog: the size after OK, 0 after Cancel.
    static int Ask(QWidget* parent);
};
