#pragma once

#include "document/ui/ClassEditGrid.h"
#include "shell/CommandSet.h"

class ClassWindow;

// The Class menu's commands that change the shape of the class in front: assignment
// columns, categories, subjects, the category and subject information, the student
// column and the colours. Each opens its dialog, hands what the dialog returns to one
// core operation and leaves the grid showing the class as it now is.
class StructureCommands : public CommandSet
{
public:
    explicit StructureCommands(ClassWindow& frame);

private:
    void OnAssignments(bool add);
    void OnAddCategory();
    void OnDeleteCategory();
    void OnDeleteSubject();
    void OnChangeCategoryInfo();
    void OnChangeSubjectInfo();
    void OnChangeStudentColumn();
    void OnSelectColors();
    // The weights of a weighted subject through the Category Weights command, which asks
    // until an OK's weights total 100 percent or the teacher cancels.
    void EditWeights();

    ClassWindow& m_frame;
    ClassEditGrid m_grid;
};
