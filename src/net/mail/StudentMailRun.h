#pragma once

#include "net/mail/MailSteps.h"
#include "studentreports/StudentReportOutput.h"

#include <functional>

class MailSession;

// The mail of a run over the students (StudentReportRun): the message made for each
// chosen student with a usable parent address goes to each distinct address once. A
// student is successful when at least one message went; an address the server refused is
// listed as unsuccessful all the same. A student without an address is not attempted.
// Every message goes over the one session of the run.
class StudentMailRun : public StudentReportOutput
{
public:
    // The message of one student; `made` false when it could not be made (the student
    // is then unsuccessful and nothing is mailed).
    struct Piece {
        bool made = true;
        QString subject;
        QString text;
        QString attachment; // a file path; empty: none
    };
    // The message of a report: its page (Form::Page) or nothing (a run without kinds).
    using MakePiece = std::function<Piece(const StudentReport& report)>;

    StudentMailRun(MailSession& session, MakePiece make);

    Form Takes() const override { return Form::Page; }
    QString Listed(const CGBStudentRecord& student) const override;
    Admission Admit(const CGBStudentRecord& student, int row) override;
    QString Unreachable(const CGBStudentRecord& student) const override;
    Delivery Take(const StudentReport& report) override;

    // Asks whether the teacher wants a copy of the message with the list of who got it,
    // and sends it to the sender's own address; none without a prompt to ask.
    static void OfferCopy(MailSession& session, const QString& list, const QString& text);
    // Sends that copy without asking, dated by the session's clock.
    static bool SendCopy(MailSession& session, const QString& list, const QString& text);
    // The list of a copy: the names joined by ", " and ended by "."; empty for none.
    static QString NameList(const QStringList& names);

private:
    MailSession& m_session;
    MakePiece m_make;
};
