#pragma once

#include "reports/ReportRequest.h"
#include "studentreports/StudentReportOutput.h"
#include "studentreports/StudentReportResults.h"

#include <optional>
#include <vector>

class CGDoc;
class CutoffNotice;
class JobProgress;
struct ReportKind;

// One run over the chosen students of a class, whatever the reports go to: Print Class and
// the collated reports (a print job), Email Student Reports and E-Mail Class (a message to
// the parents), every web upload (a post). The run decides once, before anything goes
// out, which reports each chosen student receives: a report whose kind refuses the student
// is left out with the reason; a notice goes only to the students on its side of the
// cut-off, and a student it leaves out for having no average yet is named. It then goes
// through the students in roster order, lays each report out once in the form its output
// takes and hands it on, so that only the report at hand is held; the output says what
// became of it. The results list every student of the class, each one left out with why.
class StudentReportRun
{
public:
    // `kinds`: one kind, or the collated kinds in their order, each chosen student's
    // reports together. `chosen` holds one entry per student row; rows beyond it are not
    // chosen. The run sets the request's student, and every subject for a kind over all
    // subjects. `base` is a request of `doc`, whose grades the run calculates first where
    // its kinds read them.
    StudentReportRun(CGDoc& doc, std::vector<const ReportKind*> kinds, std::vector<bool> chosen, const ReportRequest& base);
    // A run without kinds: the output sends the same thing to every chosen student.
    StudentReportRun(std::vector<bool> chosen, const ReportRequest& base);

    // The notices' cut-off in percent instead of the class's own.
    void SetCutoff(float cutoff) { m_cutoff = cutoff; }
    // The students were ticked from the notice's cut-off and the teacher's ticks stand: no
    // cut-off is applied again.
    void LeaveCutoffToChoice() { m_applyCutoff = false; }

    // Decides which reports the chosen students receive, a progress step a report; false
    // when the progress stopped it. Deliver decides first when this was not called.
    bool Decide(JobProgress* progress);
    // The reports decided to go out; 0 before Decide.
    int Receiving() const;
    // The reports decided not to go out, in order, under the students' names as stored:
    // the refused ones with their reasons, the skipped ones (named without average when
    // that is why).
    StudentReportResults Decided() const;
    // Once decided, for notices of which no student receives one though some have an
    // average: the message that nobody reached the cut-off; empty otherwise.
    QString NobodyReachedMessage() const;

    // Hands each report decided to go out to the output, laid out, a progress step a
    // student. A stop (the progress, or an output that closed) leaves the students after
    // the one at hand not attempted.
    StudentReportResults Deliver(StudentReportOutput& output, JobProgress* progress);

private:
    // What the run decided for one report of a chosen student: Sent when it goes out.
    struct Decision {
        const ReportKind* kind = nullptr;
        int student = 0;
        StudentReportResults::Outcome outcome = StudentReportResults::Outcome::Sent;
        QString reason{};
        bool withoutAverage = false;
    };

    bool Chosen(std::size_t student) const { return student < m_chosen.size() && m_chosen[student]; }
    ReportRequest RequestFor(const ReportKind* kind, int student) const;
    Decision DecisionOf(const ReportKind& kind, int student) const;
    // The cut-off a notice is decided at: the run's own, else the class's.
    float CutoffOf(const CutoffNotice& notice) const;
    // Why a student who was not chosen was not: nothing to send to, a notice's cut-off the
    // ticks started from, or the teacher's tick.
    QString NotChosenReason(const StudentReportOutput& output, const CGBStudentRecord& student, int row) const;
    // Lays the report out for the output and hands it on.
    static StudentReportOutput::Delivery Hand(StudentReportOutput& output, const ReportKind* kind,
        const ReportRequest& request, const CGBStudentRecord& student);
    static void Record(StudentReportResults& results, const QString& listed, const StudentReportOutput::Delivery& delivery);

    std::vector<const ReportKind*> m_kinds;
    std::vector<bool> m_chosen;
    ReportRequest m_base;
    std::optional<float> m_cutoff;
    bool m_applyCutoff = true;
    std::optional<std::vector<Decision>> m_decisions;
};
