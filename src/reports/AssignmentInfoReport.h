#pragma once

#include "reports/ReportLayout.h"
#include "reports/ReportRequest.h"

#include <QString>

class CGBAssignRecord;
class CGBCategory;
class CGBCellRecord;
class CGBHTMLFile;
class Profile;
class TextMeasurer;
struct ReportKind;

// The assignment information of one category: for every assignment column, in pairs side
// by side, the items the teacher chose (description, ID, maximum points, weight, date, the
// class statistics of its scores, the notes for assignment reports); printed, or written
// as a web page. The request names the subject, the category (1 = the first real one) and
// in `items` the chosen items (Item flags).
class AssignmentInfoReport
{
public:
    enum Item : unsigned {
        kId = 1,
        kName = 2,
        kMaxPoints = 4,
        kDate = 8,
        kStatistics = 16,
        kWeight = 32,
        kOtherInfo = 64,
    };
    static constexpr unsigned kAllItems = 127;

    explicit AssignmentInfoReport(const ReportRequest& request);
    static const ReportKind& Kind();

    // The items chosen last, kept in the profile; every item when none were.
    static unsigned ReadItems(const Profile& profile);
    static void WriteItems(Profile& profile, unsigned items);

    // The category is a real category of the requested subject.
    bool IsValid() const { return m_category != nullptr; }
    // "Assign Report  class subject category" as a file name: blanks and commas made "_",
    // the characters a file name cannot hold left out, no extension.
    QString FileName() const;

    // Every assignment column, the even ones on the left and the odd ones on the right; a
    // page ends after a pair that reaches below 800 pixels, the next starting near the top.
    ReportLayout Layout(const TextMeasurer& font) const;
    // The page between BeginPage and EndPage: the header lines, the subject, the category
    // and a table of the assignments that have a description, ID or maximum, in pairs.
    void WriteHtml(CGBHTMLFile& html) const;

private:
    // The texts of one assignment column; `listed` when it has a description, ID or maximum.
    struct Assignment {
        bool listed = false;
        QString description;
        QString id;
        QString maximum;
        QString weight;
        QString date;
        QString statistics[4]; // average, standard deviation, maximum, minimum
        QString otherInfo;     // carriage returns as blanks, line feeds left out
    };
    Assignment AssignmentAt(int column) const;
    int ColumnCount() const;
    bool Shows(Item item) const { return (m_request.items & item) != 0; }
    // Places one block at (x, y) and returns the y below it.
    int PlaceBlock(ReportLayout& layout, const Assignment& assignment, int x, int y, const TextMeasurer& font) const;
    void WritePair(CGBHTMLFile& html, const Assignment& left, const Assignment* right) const;

    const CGDoc& m_doc;
    ReportRequest m_request;
    const CGBCategory* m_category = nullptr;
};
