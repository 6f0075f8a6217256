#pragma once

#include <QString>

#include <functional>
#include <vector>

class CGBCategory;
class CGBStudentRecord;
class CGBSubject;
class CGDoc;

// The commands that change a class's list of students: adding, inserting and deleting
// rows, archiving and restoring a student. Every change keeps the students, the score rows
// of every category of every subject, the attendance months and the seats in step.
// Questions and messages go through the application's prompt; an edit that cannot apply
// says so and changes nothing. After a change the grades of the subject the caller hands
// in (the one the class shows) are calculated afresh.
class RosterEditor
{
public:
    static constexpr int kMaxAdded = 99;

    explicit RosterEditor(CGDoc& doc) : m_doc(doc) {}

    // Add Students, first step: at the first row whose student has neither a name nor an
    // ID number the teacher is asked whether to use it. The row on Yes; -1 when there is
    // no empty row or the teacher answers No (then rows are added instead).
    int OfferEmptyRow();
    // Inserts count empty students before the 0-based position (the student count appends).
    bool InsertStudents(int position, int count, CGBSubject& shown);
    // Takes a removed student's web information off the web service.
    using WebInfoDeleter = std::function<void(CGBStudentRecord& removed)>;

    // Removes the student of the 0-based row. The teacher is asked whether the student's
    // web information goes too; on Yes `deleteWebInfo` is called (when there is one), and
    // whatever the service answers the row is removed.
    bool DeleteStudent(int row, const WebInfoDeleter& deleteWebInfo, CGBSubject& shown);
    // Archives or restores the student of the row; the class is not marked modified.
    bool SetArchived(int row, bool archived);
    // Rows whose student has a name.
    int CountNamedStudents() const;

    // Every score list that follows the student rows: each category (the "Summary"
    // included) of each subject, then each attendance month.
    static void ForEachRowList(CGDoc& doc, const std::function<void(CGBCategory&)>& visit);
    // False, with the teacher told why, when some list does not hold one row per student.
    static bool RowListsAreWhole(CGDoc& doc);

private:
    bool RowExists(int row) const;
    void Changed(CGBSubject& shown);

    CGDoc& m_doc;
};
