#pragma once

#include "reports/ReportHeader.h"

#include <QDate>

class CGBSubject;
class CGDoc;
class JobProgress;
class Profile;
struct AppState;

// What a report is asked to show: the class, the subject and the student it reports, the
// choices of its bar and dialogs, and the texts of its header. A report reads the class
// through its request alone, never through what the window shows, so the window, the
// developer programs and a run over the students lay it out alike.
struct ReportRequest {
    enum class Order { Document, Sorted, Ranked };
    static constexpr int kAllSubjects = -1; // a report over every subject (report cards)
    static constexpr int kAllStudents = -1;

    const CGDoc* doc = nullptr;
    int subject = 0;            // 0-based index of the subject reported, or kAllSubjects
    int student = kAllStudents; // 0-based: the one student reported
    int category = 1;           // element of the subject's categories: 1 = the first real one
    int column = 0;             // 0-based assignment column of the category
    bool showNumbers = false;   // rows show ID numbers instead of names
    Order order = Order::Document; // Sorted: by name, or by number while numbers show
    bool excuseMissing = false; // the program's excuse-missing switch
    QString day;                // a report of one day: the day as its marks name it
    QDate firstDay;             // a report of days: the first and the last
    QDate lastDay;
    unsigned items = ~0u;       // the items a report of chosen items prints, by its own flags
    ReportHeader header;
    JobProgress* progress = nullptr; // stepped by reports that loop over the students
    // What the student reports show besides the scores, as Customize Report chose it:
    // class averages of categories and of assignments, the student's average, the letter
    // grade with the grading scale.
    bool categoryAverages = false;
    bool assignmentAverages = false;
    bool studentAverage = true;
    bool letterGrade = true;
    // The profile whose report settings the report cards and the missing-assignment report
    // follow (previous terms, late and incomplete work, report card #2 and its GPA scale);
    // none: the settings of a profile never written. A pane keeps its request and lays it
    // out again when a setting changes, so the request names the profile, not a copy.
    const Profile* profile = nullptr;

    // A request for a subject of the class: the header of the class and subject with the
    // program's school and teacher names and today's date, its excuse-missing switch, its
    // profile and the student reports' choices kept there.
    static ReportRequest For(const CGDoc& doc, int subject, const AppState& app);
    // The index of one of the class's subjects (0 when it is none of them).
    static int SubjectIndex(const CGDoc& doc, const CGBSubject* subject);

    // The subject reported; null for every subject or an index out of range.
    const CGBSubject* Subject() const;

    // Every member alike: a report laid out for one request is the report of the other.
    bool operator==(const ReportRequest&) const = default;
};
