#pragma once

#include "net/web/WebContext.h"
#include "net/web/WebPrompt.h"
#include "net/web/WebRecords.h"
#include "net/web/WebSteps.h"

#include <cstddef>
#include <cstdint>
#include <optional>

class CGDoc;
class CWebPost;

// Signs the teacher in to the web service before a web command of the class, creating the
// account on the way when there is none; makes sure the class exists on the service and
// its students are enrolled. Messages and questions go through the prompt, dialogs
// through the steps; every request through the CWebPost of the session it is handed.
class WebSignIn
{
public:
    WebSignIn(CGDoc& doc, WebSteps& steps, const WebContext& web);

    // True when the teacher is signed in. Only a sign-in the service accepted signs in.
    bool SignIn();
    // True when the teacher has an account to go on with.
    bool SignUpTeacher();
    // Update Teacher Web Information: signs in again, then changes the account. True when
    // the service changed it.
    bool UpdateTeacher();
    // False stops the calling command. When the service refused to make the class, its
    // message is the class refusal. A web class the service has under another title keeps
    // it: it may be another class file's (UpdateStudentWebAccounts gives it this class's
    // title once it is this file's).
    bool EnsureWebClass();
    // False only when the sign-in failed. A web class that has students but none of this
    // class's is offered to be left for a new web class first. Each student is listed in the
    // enrolments: enrolled (or enrolled already), refused (by the service, or sharing an
    // earlier student's web ID and name), unanswered, or not attempted (no web ID, the run
    // stopped); when the service refused to make the class, no student is tried and each is
    // listed as refused. Then the web class's students who are not in the class are offered
    // to be taken off (WebClassStudents::OfferOthers); none goes unless the teacher chooses it.
    // A web class that then holds none but this class's students takes the class's title.
    bool UpdateStudentWebAccounts();

    // The service's message when it refused the class of the last EnsureWebClass; empty
    // when it did not.
    const QString& ClassRefusal() const { return m_classRefusal; }
    const WebSteps::Results& Enrolments() const { return m_enrolments; }
    // Every student of the class as not done for the class the service refused: those with
    // a web ID refused with its message, the others not attempted. When the request for the
    // class got no answer it is listed first, as unanswered, and no student having been sent,
    // those with a web ID are listed as stopped.
    WebSteps::Results ClassRefused() const;

private:
    // The session's web ID, read from the profile while it has none.
    QString WebId();
    // The teacher's information typed under `heading`, when its two passwords match. When
    // they differ the teacher is told and `again` says whether to start over; none then, as
    // when the teacher cancels.
    std::optional<WebSteps::SignUp> AskMatchingInformation(const QString& heading, bool& again);
    // After a sign-in: the teacher's name to the service, the class key, the time.
    void SignedIn(const TEACHER_TYPE& teacher);
    void RememberPassword(const QString& webId, const QString& password);
    // The student's account and enrolment: the first refusal, or success; `enrolled` is
    // set when the service enrolled the student now.
    STATUS_TYPE EnrolStudent(CWebPost& post, const STUDENT_TYPE& student, bool& enrolled);
    // Asks whether the class, whose web class seems another class file's, becomes a new class
    // for web reporting; true when it did (its new web class key is made, not yet sent).
    bool OfferNewWebClass();
    // EnsureWebClass; false when the service refused to make the class, every student then
    // listed in the enrolments as not done (ClassRefused).
    bool ClassMade();
    // Gives the web class the class's title when EnsureWebClass found it under another.
    void Retitle(CWebPost& post);
    // The time by the program's clock, or the system's while it has none.
    std::int64_t Now() const;
    // How to reach the teacher's account pages (the site of the session's address).
    QString AccountInformation() const;

    CGDoc& m_doc;
    WebSteps& m_steps;
    WebContext m_web;
    WebPrompt m_prompt;
    QString m_classRefusal;
    // The answer of the client's own for the class, when its request got none from the service.
    std::optional<STATUS_TYPE> m_classUnanswered;
    bool m_otherTitle = false;
    WebSteps::Results m_enrolments;
};
