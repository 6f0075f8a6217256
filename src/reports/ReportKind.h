#pragma once

#include "reports/ReportLayout.h"

#include <QString>

#include <vector>

class CGBHTMLFile;
class TextMeasurer;
struct ReportRequest;

// One kind of report, described once in the report's own file: the name the developer
// programs know it by, its tab, the classes that have it, the command and context bar that
// show it, the choices it reads from a request, how it is laid out and, where it has one,
// its web page, and whether Email Student Reports, the web uploads and Print Collated Reports
// offer it. The class window's tabs, the report commands, those three lists,
// `marklow-tool page` and `marklow-print` are all filled from these descriptors (ReportKinds).
struct ReportKind {
    enum class Grading { All, Traditional, StandardsBased };
    // Class: one report of the class. Student: one report per student, the request naming
    // the student; the whole class is the chosen students one after the other.
    enum class Scope { Class, Student };
    enum class Font { Report, Grid };
    // The choices of a request that the report reads; the developer programs take them as
    // options.
    enum Option : unsigned {
        kSubject = 1,    // the subject reported
        kAssignment = 2, // a category and an assignment column of it
        kOrder = 4,      // Sort and Rank
        kNumbers = 8,    // ID numbers instead of names
        kStudent = 16,   // one student, or every student
        kDay = 32,       // one day
        kDays = 64,      // a first and a last day
        kCategory = 128, // a category, without an assignment
    };

    // Lays the report of a request out at a font's measures for a page height.
    using Layout = ReportLayout (*)(const ReportRequest&, const TextMeasurer&, const PageMetrics&);
    // The message the teacher sees when the request reports nothing; empty: it reports.
    using Refusal = QString (*)(const ReportRequest&);
    // Writes the page's contents between BeginPage and EndPage.
    using PageWriter = void (*)(CGBHTMLFile&, const ReportRequest&);
    // The proposed file name of the page.
    using PageName = QString (*)(const ReportRequest&);

    QString name{};      // KIND of `marklow-tool page` and `marklow-print`
    QString description{}; // their help's line
    QString tab{};       // the tab's title; empty: no tab (the command alone shows it)
    // The tab's place among the report tabs of the category strip (from 1; tabs are in the
    // order of their places). 0: after them, in the order of the program's list of kinds.
    int tabPlace = 0;
    Grading grading = Grading::All;
    int command = 0;     // the command that shows the report; 0: its tab alone
    int contextBar = 0;  // the context bar shown with it
    bool view = true;    // shown in the class window; false: printed only, by its command
    unsigned options = 0;
    Scope scope = Scope::Class;
    bool allSubjects = false; // the report covers every subject, not the one requested
    // Its layout and page show calculated grades (averages, letters, the class's
    // statistics): whoever lays it out calculates them first (ReportGrades), as a layout
    // only reads its request. A kind that shows none leaves it false.
    bool readsGrades = false;
    Font font = Font::Report;
    Layout layout = nullptr;
    Refusal refusal = nullptr;
    PageWriter writePage = nullptr; // null: the report writes no web page
    PageName pageName = nullptr;
    // The command is its feature's own: it asks something before it shows the report.
    bool ownCommand = false;
    // The cut-off notice the report is: its pages go only to the students on the notice's
    // side of the class's cut-off, wherever they are printed, mailed or posted.
    enum class Notice { None, Proficiency, Deficiency };
    Notice notice = Notice::None;
    // Showing it first offers the Customize Report choices, which its layout reads.
    bool customized = false;
    // It covers the subjects chosen for reports: Select Subjects chooses them while it is shown.
    bool chosenSubjects = false;

    // A place in a list the teacher chooses from: the kind's title there and its place
    // (from 1; kinds are listed by place). Place 0: the kind is not in the list.
    struct Listing {
        int place = 0;
        QString title{};
        bool Listed() const { return place > 0; }
    };
    // Email Student Reports (a kind with one report per student and a web page).
    Listing mail{};
    // Print Collated Reports: each chosen student's reports print together in the order of
    // their places.
    Listing collate{};

    // The web upload commands that post pages.
    enum class Upload { StudentReports, ReportCards, AttendanceReports, SubjectReports, AssignmentInfo };
    // A radio button of Upload Subject Reports and of Delete Web Report, which offer one
    // kind per button: its place (from 1, in the dialogs' order; 0: the kind is not among
    // their choices) and its label in each dialog.
    struct Choice {
        int place = 0;
        QString uploadLabel{};
        QString deleteLabel{};
    };
    // One upload that posts the kind's pages, in the classes of a grading, under a title on
    // a page of the service. Upload Subject Reports posts the kind of the button chosen
    // (`choice`); a kind of one subject or category is posted under "title - name".
    struct WebPost {
        Upload upload = Upload::StudentReports;
        Grading grading = Grading::All;
        Choice choice{};
        QString title{};
        int page = 0;   // 0 Assignments, 1 Attendance, 2 Grades
    };
    std::vector<WebPost> webPosts{};

    bool OfferedTo(bool standardsBased) const;
    bool Takes(Option option) const { return (options & option) != 0; }
    bool WritesPage() const { return writePage != nullptr; }
    // The post of an upload in a class of the grading; null when the kind has none there,
    // or writes no page or is not offered to the class.
    const WebPost* PostedBy(Upload upload, bool standardsBased) const;
    // Its button in Upload Subject Reports and Delete Web Report in a class of the grading;
    // null when it is not one of their choices there.
    const Choice* SubjectChoice(bool standardsBased) const;
    // The refusal of a request; empty when the report has none or the request reports.
    QString RefusalOf(const ReportRequest& request) const;
    // The whole web page of a request that reports: BeginPage, the contents, EndPage.
    void WritePage(CGBHTMLFile& html, const ReportRequest& request) const;
};
