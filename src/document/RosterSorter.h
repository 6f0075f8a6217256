#pragma once

#include <vector>

class CGBStudentRecord;
class CGBSubject;
class CGDoc;

// Sorts the student rows of a class by name, ID number or rank (the overall average in the
// subject the caller hands in, the one the class shows), the whole list or a range of rows.
// Students without a key (no name, an ID of 0, an average of 0) go to the end of the range.
// Every score cell of every category of every subject follows its student; what the
// student record keeps (marks, term averages, comments) moves with it; seats equal the new
// rows and every seating arrangement follows.
class RosterSorter
{
public:
    enum class Key { Name, Id, Rank };

    explicit RosterSorter(CGDoc& doc) : m_doc(doc) {}

    // Sorts the 0-based rows first .. last - 1 (clipped to the list). False, leaving the
    // class as it was, when there is nothing to sort: no students, no row with a key, an
    // ID sort whose first row has no ID value, a rank sort without scores, rows already in
    // that order.
    bool Sort(Key key, int first, int last, CGBSubject& ranking);
    bool SortAll(Key key, CGBSubject& ranking);

    // The "Summary" column holding a student's overall result: column 0 of a weighted or
    // standards-based summary, column 1 (after the total points) of a total-points one.
    static int OverallColumn(const CGDoc& doc, const CGBSubject& subject);

private:
    // Whether the rank sort has averages to go by; takes them from the subject's "Summary",
    // its grades calculated afresh.
    bool PrepareRanks(CGBSubject& ranking);
    bool HasKey(Key key, const CGBStudentRecord* student) const;
    bool Before(Key key, const CGBStudentRecord& a, const CGBStudentRecord& b) const;
    // Moves the records and every category's cells into the new order: new row n holds
    // what stood at old row oldRows[n].
    void ApplyStudentOrder(const std::vector<int>& oldRows);

    CGDoc& m_doc;
};
