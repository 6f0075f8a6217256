#pragma once

#include <QStringList>

struct ReportKind;
struct ReportRequest;

// The reports that a run over the chosen students left out because their kind refused the
// student, kept so the teacher is told at the end which students and why. A request whose
// student is not in the class (an empty row) names no student and is skipped quietly.
class StudentRefusals
{
public:
    // Whether the kind reports the request's student; records the refusal of a student who
    // is there.
    bool Reports(const ReportKind& kind, const ReportRequest& request);
    bool Empty() const { return m_lines.isEmpty(); }
    // The message listing each refused student with the reason, one a line.
    QString Message() const;

private:
    QStringList m_lines;
};
