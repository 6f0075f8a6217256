#pragma once

#include <QString>

#include <functional>

class CGBCategory;
class CGBSubject;
class CGDoc;

// A student's figures in the student report and the parent letter: the texts of the
// student's row of each subject's calculated "Summary" and the points of each category,
// its lowest scores dropped where the category drops them.
class StudentReportFigures
{
public:
    // The Summary columns of a subject. Traditional subjects: category k's percent and
    // missing count, the total points (none in a weighted subject), the overall percent and
    // the letter. Standards-based subjects: the average in column 0, category k's level in
    // 2k - 1 and its missing count in 2k.
    struct Columns {
        int total = -1;
        int overall = 0;
        int letter = 1;
        int percentBase = 0;
        int perCategory = 2;

        int Percent(int k) const { return perCategory * k + percentBase; }
        int Missing(int k) const { return Percent(k) + 1; }
        static int Level(int k) { return 2 * k - 1; }
        static int StandardsMissing(int k) { return 2 * k; }
    };
    struct Points {
        float possible = 0;
        float earned = 0;
    };

    // excuseMissing is the report's missing-work switch, by which an archived student's
    // drops are worked out as the calculation would (CGBCategory::RowWithDrops).
    StudentReportFigures(int student, bool excuseMissing);

    // Whether a student's report lists the subject: it has categories and, in a traditional
    // class, it is chosen for reports (Select Subjects).
    static bool Lists(const CGDoc& doc, const CGBSubject& subject);
    // The walk over the categories a student's report lists of a subject, in order:
    // `listed(k, category)` for each that exists and, with leaveOutExcluded, counts in the
    // average; `each(k)` before it for every k, listed or not, so that a layout keeps
    // each category's place.
    static void ForEachCategory(const CGBSubject& subject, bool leaveOutExcluded,
        const std::function<void(int, const CGBCategory&)>& listed, const std::function<void(int)>& each = {});

    static Columns ColumnsOf(const CGBSubject& subject);
    // The Summary has a row for the student: the subject was calculated.
    bool HasRow(const CGBSubject& subject) const;
    bool HasCell(const CGBSubject& subject, int column) const;
    // The cell's text; empty when it is missing.
    QString Text(const CGBSubject& subject, int column) const;
    // A missing-work count: "0" for a missing or empty cell.
    QString Count(const CGBSubject& subject, int column) const;
    // Category k's possible points and the student's earned points, less the points of the
    // scores the grade calculation drops (the possible points stay), an archived student's
    // as well: the points her frozen percent was worked out from. Reads the student's row
    // alone and changes nothing (CGBCategory::RowWithDrops).
    Points PointsOf(const CGBSubject& subject, int k) const;

private:
    int m_student;
    bool m_excuseMissing;
};
