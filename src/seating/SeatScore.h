#pragma once

#include <QChar>
#include <QString>

class CGBCategory;
class CGBCellRecord;
class CGBStudentRecord;
class CGBSubject;
class CGDoc;

// What a seat shows of its student's grades and how a score typed on a seat reaches the
// score cell. Rows of the class's grids are found from the student's place in the class
// list. The subject is the caller's (the one the class shows); null for none, which shows
// nothing.
class SeatScore
{
public:
    // The summary's overall result and letter grade of the student, from the subject's
    // "Summary". A missing cell empties its text; a row outside the grid leaves both as
    // they were.
    static void SummaryTexts(const CGDoc& doc, const CGBSubject* subject, const CGBStudentRecord& student,
        QString& score, QString& grade);

    // The student's score of column (0-based) of category (index in the subject's
    // categories) as the seat shows it: a letter, a percent or the points by the category's display
    // mode, then " -L" for a late or " -i" for an incomplete score. False, with nothing
    // changed, when the cell cannot be found; an empty text and a null cell when the grid
    // has no cell object there.
    static bool AssignmentText(CGDoc& doc, CGBSubject* subject, const CGBStudentRecord& student, int category,
        int column, QString& text, CGBCellRecord*& cell);

    // The text the seat's score editor opens with: what the cell stores (its percent in a
    // category shown in percents), never the rounded, lettered or marked text shown.
    static QString StoredText(const CGBCellRecord& cell);
    // Stores the editor's text into the cell when it differs from the stored text; true when
    // something was stored (the class is then marked modified with its grades invalidated).
    static bool Store(CGDoc& doc, CGBCellRecord& cell, const QString& typed);

    enum class Typed { Accept, Drop, Invalid };
    // A character typed into a seat's score editor whose text is editorText: Tab, Enter,
    // "!" to "(", typing for an archived student and every character without a score cell
    // are dropped; a character that is no digit, no letter of the subject's grading scale and
    // none of backspace, "-", ".", "E", "e" is invalid.
    static Typed CheckTypedChar(const CGBSubject* subject, const CGBStudentRecord* student, const CGBCellRecord* cell,
        QChar c);

    // "You have entered something other than a valid score."
    static const QString kNotAScore;

private:
    static const CGBCategory* Category(const CGBSubject* subject, int index);
};
