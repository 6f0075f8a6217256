#pragma once

#include "graphs/GraphData.h"

#include <QString>

#include <vector>

class CGBSubject;
class CGDoc;

// The data of the class window's graphs, worked out from the class as it stands: how the
// students' letter grades in a subject fall (class graphs), how the scores of one
// assignment column fall over the letters or levels (assignment graphs), and one student's
// last scores in a category beside the class average (progress graph). The subject is the
// caller's (the one the class shows); null for a class that has none.
class ClassGraphs
{
public:
    enum class Kind { ClassBar, ClassPie, AssignmentBar, AssignmentPie, StudentProgress };

    struct KindInfo {
        Kind kind;
        const char* name; // the developer programs' name of the graph
        bool pie;
    };
    static const std::vector<KindInfo>& Kinds();
    // Null for a name no graph has.
    static const KindInfo* Find(const QString& name);

    // What the assignment and progress graphs show: category is an element of the
    // subject's categories (1 = the first real one), column and student count from 0.
    struct Choice {
        int category = 1;
        int column = 0;
        int student = 0;
    };

    // The most points the progress graph shows: the student's latest assignments.
    static constexpr int kProgressPoints = 15;

    static GraphData Build(const CGDoc& doc, const CGBSubject* subject, Kind kind, const Choice& choice);
    static GraphData ClassData(const CGDoc& doc, const CGBSubject* subject);
    static GraphData AssignmentData(const CGDoc& doc, const CGBSubject* subject, int category, int column);
    static GraphData StudentData(const CGDoc& doc, const CGBSubject* subject, int category, int student);

    // The subject's overall letter grade of a student as the summary shows it (the overall
    // mean in a standards-based class); empty when there is none.
    static QString SummaryLetter(const CGDoc& doc, const CGBSubject* subject, int row);

private:
    // The texts counted, one per student, as groups of equal texts (case aside) in
    // ascending order, each valued at its number of students.
    static GraphData Grouped(QStringList texts, QString title);
    // A letter without "+" and "-"; a numeric rest as its whole number.
    static QString GroupText(const QString& letter);
};
