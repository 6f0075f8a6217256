#pragma once

#include "net/web/WebContext.h"
#include "net/web/WebPrompt.h"
#include "net/web/WebSignIn.h"

#include <functional>

class CGDoc;
class WebSession;
class WebSteps;

// The teacher's account commands of the Web/EMail menu that post nothing: mail a student's
// or the teacher's password, log off, open the member login page and change the data web
// address. (Update Teacher Web Information is WebSignIn::UpdateTeacher.)
class WebAccount
{
public:
    WebAccount(CGDoc& doc, WebSteps& steps, const WebContext& web);

    // The student of the row; a negative row (no student chosen) ends without a message.
    // False when no password was mailed that the teacher asked for.
    bool RequestStudentPassword(int row);
    // The same with the row taken once the teacher is signed in, where the window lets go
    // of the cell that chose the student.
    bool RequestStudentPassword(const std::function<int()>& takeRow);
    // False when the password was not mailed.
    bool RequestTeacherPassword();
    static void LogOff(WebSession& session);
    // The login page of the session's address in the browser the program was handed;
    // without one the teacher is told, with the address to copy.
    static bool OpenLoginPage(const WebContext& web);
    // Takes an https:// address only, checked by the client; the choice is kept in the
    // profile for later runs and ends the sign-in, which belonged to the old address.
    void ChangeDataAddress();

private:
    CGDoc& m_doc;
    WebSteps& m_steps;
    WebContext m_web;
    WebPrompt m_prompt;
    WebSignIn m_signIn;
};
