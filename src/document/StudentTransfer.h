#pragma once

#include <QString>

#include <vector>

class CGBSubject;
class CGDoc;

// The transfer text of students between classes: a header (mode, row count), with scores
// the class's structure counts (subjects, categories with each "Summary", columns), then
// per student its record and, with scores, its row of every real category. Every field is
// followed by a tab and every record by the character 11.
//
// A text is read and checked whole before anything changes: its counts, every record ended
// where it should be, the dates of the attendance marks, and nothing left over. Anything
// else is refused with a message and leaves the class as it was.
class StudentTransfer
{
public:
    enum Mode { InformationOnly = 0, WithScores = 1 };

    explicit StudentTransfer(CGDoc& doc) : m_doc(doc) {}

    // The text of count rows from the 0-based first row (rows without a record are left out).
    QString StudentsOut(int first, int count, Mode mode) const;
    // Writes the students of the text over the rows from the 0-based first row on; rows past
    // the last student of the class are not made, the text for them is ignored. The grades
    // of the subject the caller hands in (the one the class shows) are then calculated
    // afresh. False, with the teacher told why, when the text is refused.
    bool StudentsIn(const QString& text, int first, CGBSubject& shown);

private:
    // Where each student's record and each of its category rows start in the text.
    struct Item {
        int record = 0;
        std::vector<int> rows;
    };
    // Checks the whole text, filling the items; false after telling the teacher why.
    bool Check(const QString& text, std::vector<Item>& items, Mode& mode) const;
    bool CheckStudent(const QString& text, int& position, Mode mode, Item& item) const;
    // Subjects, categories (with the summaries) and columns of the class.
    std::vector<int> StructureCounts() const;

    CGDoc& m_doc;
};
