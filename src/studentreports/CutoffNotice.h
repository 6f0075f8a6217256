#pragma once

#include <QString>
#include <QStringList>

class CGDoc;
struct ReportKind;
struct ReportRequest;

// The cut-off of the proficiency and deficiency notices: a notice goes to the students at
// or above the proficiency cut-off, or at or below the deficiency cut-off, by their
// average in the subject. A student without an average (nothing graded yet) gets none.
class CutoffNotice
{
public:
    static constexpr int kHighestPercent = 200;

    // The notice a kind is, as its descriptor says; null for every other kind.
    static const CutoffNotice* Of(const ReportKind& kind);
    static const CutoffNotice& Proficiency();
    static const CutoffNotice& Deficiency();

    bool IsProficiency() const { return m_proficiency; }
    // The class's cut-off, in percent.
    float Cutoff(const CGDoc& doc) const;
    // Sets the class's cut-off to a whole percent (0 to 200), marking the class changed when
    // it differs.
    void SetCutoff(CGDoc& doc, int percent) const;

    // The student's average in the subject as a number; false when there is none.
    static bool StudentAverage(const ReportRequest& request, double& average);
    // Whether the request's student gets a notice at the cut-off.
    bool Receives(const ReportRequest& request, float cutoff) const;
    // Why the request's student gets no notice at the cut-off, as a results list gives it
    // beside the name: no average, or an average on the other side; empty when one goes.
    QString LeftOutReason(const ReportRequest& request, float cutoff) const;
    // The message naming the students a run of notices skipped for having no average yet.
    static QString WithoutAverageMessage(const QStringList& names);
    // The message of a run of notices that no student's average reached.
    QString NobodyReachedMessage(float cutoff) const;

private:
    explicit CutoffNotice(bool proficiency)
        : m_proficiency(proficiency)
    {
    }

    // Whether an average is on the notice's side of the cut-off.
    bool Reaches(double average, float cutoff) const;

    bool m_proficiency;
};
