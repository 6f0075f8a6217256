#pragma once

#include <QString>

#include <optional>

class CGBCategory;
class CGBSubject;
class CGDoc;

// One student's grades in one subject as the report cards read them from the subject's
// Summary: the running period's average and letter, and each earlier period's and the
// combined average with its letter from the term cells. A traditional class keeps two
// term cells (average, letter) per period and student, a standards-based class one (its
// value, no letter); every read is bounded, so a missing or short list gives no text.
class ReportCardGrades
{
public:
    ReportCardGrades(const CGDoc& doc, const CGBSubject& subject, int student);

    // Whether the student's row lies in the Summary (the running period can be read).
    bool Located() const;
    std::optional<QString> Average() const;
    std::optional<QString> Letter() const;
    // Period 0 .. P - 1, or P for the combined average.
    std::optional<QString> TermAverage(int period) const;
    std::optional<QString> TermLetter(int period) const;
    // Term weight of a period; none past the subject's list.
    std::optional<int> TermWeight(int period) const;
    int PreviousTerms() const { return m_previousTerms; }

private:
    // The Summary column of the running average: 0 for a weighted subject and in a
    // standards-based class, 1 for total points; the letter stands in the next one.
    int AverageColumn() const;
    std::optional<QString> SummaryText(int column) const;
    std::optional<QString> TermText(int period, int offset) const;

    const CGBSubject& m_subject;
    const CGBCategory* m_summary = nullptr;
    int m_student;
    int m_previousTerms;
    bool m_standardsBased;
};
