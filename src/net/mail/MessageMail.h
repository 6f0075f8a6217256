#pragma once

#include "net/mail/MailContext.h"
#include "net/mail/MailSteps.h"

#include <QString>

class CGDoc;
class MailSession;

// Mail that is not a report page: Email Message (a message, with a file when the teacher
// attaches one, to the parents of the students ticked) and Email Class File (the saved
// class file to one address).
class MessageMail
{
public:
    MessageMail(CGDoc& doc, MailSteps& steps, const MailContext& context);

    // Certificates to trust instead of the system's (a test's mail server's).
    void SetCaFile(const QString& caFile) { m_caFile = caFile; }

    void MailMessage();
    // The class file, or another one the teacher chooses; that other file is returned, for
    // the window to open it as the class file commands do.
    QString MailClassFile();

    // The message to the chosen students (one entry per student row) over a session,
    // signed with the teacher's name of the session's context.
    static MailSteps::Results SendMessage(MailSession& session, const CGDoc& doc, const MailSteps::Message& message,
        const std::vector<bool>& chosen, JobProgress* progress);
    // The class file at `path` to one address, under the class's name.
    static bool SendClassFile(MailSession& session, const CGDoc& doc, const QString& path, const QString& address);

private:
    // The file to send: the class's own, or one the teacher chooses; empty when none (an
    // unsaved class).
    QString ClassFileToSend() const;

    CGDoc& m_doc;
    MailSteps& m_steps;
    MailContext m_context;
    QString m_caFile;
};
