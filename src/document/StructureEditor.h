#pragma once

#include "grading/CategoryWeightsStep.h"

#include <QString>
#include <QStringList>

#include <vector>

class CGBCategory;
class CGBSubject;
class CGDoc;

// What the Add Assignments and Delete Assignments dialogs return: the category (1-based
// in the subject edited), the number of columns and where they go.
struct AssignmentColumnsChoice {
    int category = 1;
    int count = 1;
    bool atEnd = true; // "Add at end." / "Remove from end.", else at the selection
};

// One row of the category information dialog: the name, the cell width as text ("0" for
// the automatic width) and whether the category is left out of the averages.
struct CategoryInfoRow {
    QString name;
    QString widthText;
    bool excluded = false;
};

// The Class menu edits that change the shape of a subject (the caller hands in the one it
// shows): assignment columns, categories (the "Summary" keeping its columns per category)
// and subjects. A subject whose scores changed has its grades calculated afresh. Each edit
// that cannot apply tells the teacher why and changes nothing; a weighted subject's new
// weights are then entered through the weights dialog (GradingOptions).
class StructureEditor
{
public:
    explicit StructureEditor(CGDoc& doc) : m_doc(doc) {}

    // Adds columns at the end or before the 0-based selected column.
    bool AddAssignments(CGBSubject& subject, const AssignmentColumnsChoice& choice, int selectedColumn);
    // Removes columns from the end or from the 1-based selected column on (0: none).
    bool DeleteAssignments(CGBSubject& subject, const AssignmentColumnsChoice& choice, int selectedColumn);
    // Appends a category of the given number of columns (1 .. 99); the weights of a
    // weighted subject are emptied for the weights dialog.
    bool AddCategory(CGBSubject& subject, const QString& name, int assignments);
    // Removes category k (1-based) with its scores.
    bool DeleteCategory(CGBSubject& subject, int k);
    // Delete Category: in a weighted subject the weights of the categories that stay are
    // asked for first (CategoryWeightsStep::WeightsWithout); Cancel keeps the category and
    // the weights. True when the category went.
    bool DeleteCategory(CGBSubject& subject, int k, const CategoryWeightsStep::Ask& ask);
    // Removes subject index (0-based) after the teacher confirms, with every student's
    // earlier-period averages of that subject; the last subject is not removed. A class
    // that showed it shows its first subject then (ClassRecords::RemoveSubject).
    bool DeleteSubject(int index);

    // The rows of the category information dialog for the subject's categories.
    std::vector<CategoryInfoRow> CategoryInfoRows(const CGBSubject& subject) const;
    // Stores what differs from CategoryInfoRows of each category (names cut to the dialog's
    // limit); changed exclusions recalculate the grades. False, changing nothing, when the
    // rows do not match the categories. weightsToEdit
    // tells whether an exclusion changed in a weighted subject: the weights need the
    // weights dialog once.
    bool ChangeCategoryInfo(
        CGBSubject& subject, const std::vector<CategoryInfoRow>& rows, bool& weightsToEdit);
    // Names each subject from the list, in order; false, changing nothing, when the list
    // does not name every subject. Names as they were leave the class unmodified.
    bool ChangeSubjectNames(const QStringList& names);
    // The student name's character limit (3 .. 35) and the name column's width (10 .. 300
    // pixels, kept at 250 at most); false, changing nothing, outside those ranges. Values
    // as they were leave the class unmodified.
    bool ChangeStudentColumn(int charLimit, int columnWidth);

private:
    // The category k of the subject, or null after telling the teacher.
    CGBCategory* CategoryToEdit(CGBSubject& subject, int k);
    // The summary's columns for one category in the subject.
    int SummaryColumnsPerCategory(const CGBSubject& subject) const;
    bool Refused(const QString& why);
    // The class was changed; with scoresOf, the scores of that subject, whose grades are
    // calculated afresh.
    void Changed(CGBSubject* scoresOf);

    CGDoc& m_doc;
};
