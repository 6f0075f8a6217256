#pragma once

#include "net/web/WebContext.h"
#include "net/web/WebPrompt.h"
#include "net/web/WebRecords.h"

#include <cstdint>

class CGDoc;
class WebSteps;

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
    // Update Teacher Web Information: signs in again, then changes the account.
    void UpdateTeacher();
    // False stops the calling command.
    bool EnsureWebClass();
    // False only when the sign-in failed.
    bool UpdateStudentWebAccounts();

private:
    // The web ID, read from the profile while the program has none.
    QString WebId();
    // After a sign-in: the teacher's name to the service, the class key, the time.
    void SignedIn(const TEACHER_TYPE& teacher);
    void RememberPassword(const QString& webId, const QString& password);
    bool EnrolStudent(const STUDENT_TYPE& student, bool& enrolled);
    // The time by the program's clock, or the system's while it has none.
    std::int64_t Now() const;
    // How to reach the teacher's account pages (the site of the session's address).
    QString AccountInformation() const;

    CGDoc& m_doc;
    WebSteps& m_steps;
    WebContext m_web;
    WebPrompt m_prompt;
};
