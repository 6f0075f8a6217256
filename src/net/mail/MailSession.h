#pragma once

#include "net/mail/CQubSMTPConnection.h"
#include "net/mail/MailContext.h"
#include "net/mail/MailSettings.h"

#include <QString>

#include <memory>
#include <vector>

class MailSteps;

// The one connection of a mail command: opened from the mail settings (asking for them
// while the sender or the server is not set), one message per recipient, QUIT when it
// goes. Every message and its answer is kept, for the lines marklow-tool prints. The
// context's prompt shows each failure and its clock dates each message.
class MailSession
{
public:
    struct Sent {
        QString address;
        bool sent = false;
        QString reply; // the server's last reply, or the error line
    };

    // Null when the teacher cancelled the settings or the connection failed (the teacher
    // was told why). The settings are the context's profile's. `caFile`: certificates to
    // trust instead of the system's or the settings' certificate authority.
    static std::unique_ptr<MailSession> Open(MailSteps& steps, const MailContext& context,
        const QString& caFile = QString());
    // The session a mail command sends over: the context's own, which stays open after the
    // command, else one opened as Open opens it, which closes with the last copy returned.
    static std::shared_ptr<MailSession> ForCommand(MailSteps& steps, const MailContext& context,
        const QString& caFile = QString());
    // Connects with settings already known, trusting `caFile` when given, else the
    // settings' certificate authority; null after telling the teacher why not.
    static std::unique_ptr<MailSession> Connect(const MailSettings& settings, const MailContext& context,
        const QString& caFile = QString());

    // Sends one message to one address, the attachment (a file path) when not empty. A
    // failure is shown to the teacher; false then, and the next message may still go.
    bool Send(const QString& to, const QString& subject, const QString& text, const QString& attachment = QString());

    const MailSettings& Settings() const { return m_settings; }
    const MailContext& Context() const { return m_context; }
    const std::vector<Sent>& Log() const { return m_log; }

private:
    MailSession(const MailSettings& settings, const MailContext& context);

    MailSettings m_settings;
    MailContext m_context;
    CQubSMTPConnection m_connection;
    std::vector<Sent> m_log;
};
