#pragma once

#include <QString>

// The labels of the reports, a table of numbered entries: English at 62000 + n, Spanish at
// 62100 + n, chosen per report by the student's second-language flag; the few labels
// numbered from 100 on are in both languages without a string id.
class ReportLabels
{
public:
    static constexpr int kEnglishBase = 62000;
    static constexpr int kSecondLanguageBase = 62100;

    enum Label {
        MaximumPoints = 0,
        Score = 1,
        Percent = 2,
        LowestNotIncluded = 3,
        StudentReport = 4,
        Weight = 5,
        Points = 6,
        MissingAssignments = 7,
        TotalPoints = 8,
        LetterGrade = 9,
        Proficiency = 10,
        Deficiency = 11,
        GradingScale = 12,
        Date = 13,
        ParentSignature = 14,
        StudentSignature = 15,
        ToTheParentsOf = 16,
        ReportCard = 19,
        Attendance = 22,
        // The labels from here on have no string id.
        ClassAverage = 100,
        ProficiencyLevel = 101,
        Average = 102,
    };

    // Label n in the first or the second language; empty for a number the table lacks.
    static QString Text(int n, bool secondLanguage);
    // The entry with that string id (62000 + n or 62100 + n); empty when there is none.
    static QString ById(int id);
    // A label followed by ":  ", the form that stands before a value.
    static QString Line(int n, bool secondLanguage);
};
