/*
 * Opens one SMTP connection for a mail command and sends single-recipient messages over it. Open
 * completes the settings and passes them to Connect; ForCommand prefers a session the context
 * already holds. The session keeps its own copy of the settings, so later changes to the profile
 * do not reach messages sent over it. SMTP exceptions end here: they become a null session or a
 * false from Send, with a message when there is a prompt.
 */
#include "net/mail/MailSession.h"

#include "net/mail/CQubSMTPException.h"
#include "net/mail/CQubSMTPMessage.h"
#include "net/mail/MailSteps.h"
#include "platform/ProgramName.h"
#include "platform/Prompt.h"

namespace {

void TellMailFailure(Prompt* prompt, const CQubSMTPException& error)
{
    if (prompt)
        prompt->Inform(ProgramName::kTitle, error.UserMessage(), Prompt::Icon::Error);
}

int DsnNotify(const MailSettings& settings)
{
    // The dsn switch overrides the other three: with dsnSuccess set and dsn off, nothing is
    // requested.
    if (!settings.dsn)
        return CQubSMTPMessage::DSN_NOT_REQUESTED;
    return (settings.dsnSuccess ? CQubSMTPMessage::DSN_SUCCESS : 0) | (settings.dsnFailure ? CQubSMTPMessage::DSN_FAILURE : 0)
           | (settings.dsnDelay ? CQubSMTPMessage::DSN_DELAY : 0);
}

} // namespace

MailSession::MailSession(const MailSettings& settings, const MailContext& context)
    : m_settings(settings)
    , m_context(context)
    , m_connection(context.clock)
{
}

std::unique_ptr<MailSession> MailSession::Open(MailSteps& steps, const MailContext& context, const QString& caFile)
{
    MailSettings settings = MailSettings::Read(context.profile, context.passwords, context.prompt);
    if (!settings.Complete()) {
        std::optional<MailSettings> answered = steps.AskSettings(settings);
        if (!answered)
            return nullptr;
        settings = *answered;
        // Written before connecting, so the answers are kept even when the connection then fails.
        // A cancelled dialog has already returned and writes nothing.
        settings.Write(context.profile, context.passwords);
    }
    return Connect(settings, context, caFile);
}

// The aliasing constructor with an empty owner gives a non-null pointer that deletes nothing, so
// the context's session must outlive every copy of it.
std::shared_ptr<MailSession> MailSession::ForCommand(MailSteps& steps, const MailContext& context, const QString& caFile)
{
    // A pointer that owns nothing: the session belongs to whoever opened it beforehand.
    if (context.session)
        return std::shared_ptr<MailSession>(std::shared_ptr<MailSession>(), context.session);
    return Open(steps, context, caFile);
}

std::unique_ptr<MailSession> MailSession::Connect(const MailSettings& settings, const MailContext& context,
    const QString& caFile)
{
    // The constructor is private, which std::make_unique could not call.
    std::unique_ptr<MailSession> session(new MailSession(settings, context));
    try {
        // The certificates and the local address must be set before Connect, which needs them to
        // open the connection.
        session->m_connection.SetCaFile(caFile.isEmpty() ? settings.caFile : caFile);
        session->m_connection.SetBoundAddress(settings.boundIp);
        session->m_connection.Connect(settings.host, settings.authMethod, settings.username, settings.password,
            settings.port, settings.Security());
    } catch (const CQubSMTPException& error) {
        TellMailFailure(context.prompt, error);
        return nullptr;
    }
    return session;
}

bool MailSession::Send(const QString& to, const QString& subject, const QString& text, const QString& attachment)
{
    // A fresh message for each call, so no recipient or attachment carries over from the one
    // before.
    CQubSMTPMessage message(m_context.clock);
    message.SetMime(m_settings.mime);
    message.m_priority = m_settings.priority;
    message.SetCharset(m_settings.encodingCharset);
    message.m_to << CQubSMTPAddress(QString(), to);
    message.m_subject = subject;
    if (!text.isEmpty())
        message.SetTextBody(text);
    if (!attachment.isEmpty()) {
        CQubSMTPBodyPart part;
        part.SetFilename(attachment);
        message.AddBodyPart(part);
    }
    message.m_from = CQubSMTPAddress(m_settings.name, m_settings.address);
    if (m_settings.mdn)
        message.m_receiptTo = QStringList{m_settings.address};
    message.m_mailer.clear();
    message.m_dsnNotify = DsnNotify(m_settings);
    // The setting asks for the headers only, the message field for the full text, hence the
    // negation.
    message.m_dsnReturnFull = !m_settings.dsnHeaders;
    try {
        m_connection.SendMessage(message);
    } catch (const CQubSMTPException& error) {
        const QString reply = error.m_lastResponse.trimmed();
        // The server's own words are logged when there are any; a failure without a reply logs the
        // error's text instead.
        m_log.push_back({to, false, reply.isEmpty() ? error.UserMessage() : reply});
        TellMailFailure(m_context.prompt, error);
        return false;
    }
    // The reply has to be read before the next command on this connection replaces it.
    m_log.push_back({to, true, m_connection.GetLastCommandResponse().trimmed()});
    return true;
}
