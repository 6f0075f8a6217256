// The mail verb: sends one message through the program's SMTP client.

#include "net/mail/CQubSMTPConnection.h"
#include "net/mail/CQubSMTPException.h"
#include "net/mail/CQubSMTPMessage.h"
#include "platform/AppState.h"
#include "tools/ToolRun.h"

#include <optional>

namespace {

using Security = CQubSMTPConnection::Security;

// Pairs a word of the command line with a number. Values are plain ints so that the enum class
// Security and the connection and message constants can share one Lookup.
struct Choice {
    const char* name;
    int value;
};

// The word "none" selects Opportunistic, which still upgrades to TLS when the server offers it; it
// does not force plain text.
constexpr Choice kSecurity[] = {
    {"none", int(Security::Opportunistic)}, {"starttls", int(Security::StartTls)}, {"tls", int(Security::Implicit)}};
constexpr Choice kAuth[] = {{"none", CQubSMTPConnection::AUTH_NONE},   {"auto", CQubSMTPConnection::AUTH_AUTO},
                            {"plain", CQubSMTPConnection::AUTH_PLAIN}, {"login", CQubSMTPConnection::AUTH_LOGIN},
                            {"cram-md5", CQubSMTPConnection::AUTH_CRAM_MD5}, {"ntlm", CQubSMTPConnection::AUTH_NTLM}};
// These values are flags that DsnNotify combines. "never" is 0 and adds nothing, so
// "never,failure" gives the same result as "failure".
constexpr Choice kDsn[] = {{"never", 0},
                           {"success", CQubSMTPMessage::DSN_SUCCESS},
                           {"failure", CQubSMTPMessage::DSN_FAILURE},
                           {"delay", CQubSMTPMessage::DSN_DELAY}};

// The array size is deduced, so tables of different lengths fit. An optional is returned because 0
// is a valid value ("never") and could not also mean that the word is unknown. The comparison is
// case-sensitive.
template <std::size_t N>
std::optional<int> Lookup(const Choice (&choices)[N], const QString& name)
{
    for (const Choice& choice : choices) {
        if (name == QLatin1String(choice.name))
            return choice.value;
    }
    return std::nullopt;
}

// "never" or a comma-separated list of success, failure and delay.
std::optional<int> DsnNotify(const QString& text)
{
    int notify = 0;
    // Empty pieces are kept, so "success," yields an empty word that matches nothing and rejects
    // the whole list. Spaces and case do not matter: " Success" is accepted.
    for (const QString& word : text.split(QLatin1Char(','))) {
        const std::optional<int> bit = Lookup(kDsn, word.trimmed().toLower());
        if (!bit)
            return std::nullopt;
        // Combining with OR makes order and repeats irrelevant: "delay,success,delay" sets the
        // same two flags as "success,delay".
        notify |= *bit;
    }
    return notify;
}

// All options are checked before the password or body file is read, and the server is contacted
// last, so a mistyped command never opens a connection.
int Mail(ToolRun& run)
{
    const QStringList options = {QStringLiteral("server"), QStringLiteral("port"), QStringLiteral("security"),
                                 QStringLiteral("auth"), QStringLiteral("user"), QStringLiteral("password-file"),
                                 QStringLiteral("ca"), QStringLiteral("from"), QStringLiteral("to"),
                                 QStringLiteral("subject"), QStringLiteral("body-file"), QStringLiteral("attach"),
                                 QStringLiteral("charset"), QStringLiteral("dsn"), QStringLiteral("timeout-ms")};
    if (!run.Parse(options) || !run.Positional().isEmpty())
        return run.Usage();
    const std::optional<int> security = Lookup(kSecurity, run.Option(QStringLiteral("security"), QStringLiteral("none")));
    const std::optional<int> auth = Lookup(kAuth, run.Option(QStringLiteral("auth"), QStringLiteral("auto")));
    // An unknown --security word leaves the optional empty, which compares unequal here. The
    // default port is then 25 for the moment, and the usage check below ends the run.
    const bool implicit = security == int(Security::Implicit);
    const std::optional<int> port = run.Number(QStringLiteral("port"), {1, 65535}, implicit ? 465 : 25);
    // The timeout is read only if the port was valid, so the single test of timeout below covers
    // both numbers.
    const std::optional<int> timeout = port ? run.Number(QStringLiteral("timeout-ms"), {1, INT_MAX}, 60000) : std::nullopt;
    if (!timeout)
        return ToolRun::UsageError;
    const QString dsnText = run.Option(QStringLiteral("dsn"));
    // Leaving out --dsn gives DSN_NOT_REQUESTED, while the word "never" goes through the table and
    // gives 0.
    const std::optional<int> dsn = dsnText.isEmpty() ? std::optional<int>(CQubSMTPMessage::DSN_NOT_REQUESTED) : DsnNotify(dsnText);
    // Unknown words and missing required options end here together. The later dereferences of
    // security, auth and dsn depend on this check.
    if (!security || !auth || !dsn || run.Option(QStringLiteral("server")).isEmpty() || run.Option(QStringLiteral("from")).isEmpty()
        || run.Options(QStringLiteral("to")).isEmpty())
        return run.Usage();

    const std::optional<QString> password = run.PasswordFrom(QStringLiteral("password-file"));
    if (!password)
        return ToolRun::Failed;
    QString body;
    if (!run.Option(QStringLiteral("body-file")).isEmpty()) {
        const std::optional<QByteArray> bytes = run.ReadInput(run.Option(QStringLiteral("body-file")));
        if (!bytes)
            return ToolRun::Failed;
        // Bytes that are not valid UTF-8 become replacement characters; they do not stop the run.
        body = QString::fromUtf8(*bytes);
    }

    // The message is dated, and an NTLM sign-in timed, by the tool's clock.
    const Clock& clock = *AppState::Global().clock;
    CQubSMTPMessage message(clock);
    message.m_mailer.clear();
    message.SetCharset(run.Option(QStringLiteral("charset"), QStringLiteral("iso-8859-1")));
    message.m_from = CQubSMTPAddress(QString(), run.Option(QStringLiteral("from")));
    // Each --to becomes a recipient of its own, with an empty display name.
    for (const QString& to : run.Options(QStringLiteral("to")))
        message.m_to << CQubSMTPAddress(QString(), to);
    message.m_subject = run.Option(QStringLiteral("subject"));
    // With no --body-file, or an empty one, no text body is set at all.
    if (!body.isEmpty())
        message.SetTextBody(body);
    // A new part is made for each path, so nothing carries over from one attachment to the next.
    for (const QString& path : run.Options(QStringLiteral("attach"))) {
        CQubSMTPBodyPart part;
        part.SetFilename(path);
        message.AddBodyPart(part);
    }
    message.m_dsnNotify = *dsn;
    message.m_dsnReturnFull = true;

    // The connection lives inside the try block, so it is destroyed before the handler runs.
    // Connecting and sending share this one error path.
    try {
        CQubSMTPConnection connection(clock);
        // The certificate file and the timeout are set before Connect, so that they already apply
        // while the connection is being made.
        connection.SetCaFile(run.Option(QStringLiteral("ca")));
        connection.SetResponseTimeout(*timeout);
        // The cast turns the table's int back into the enum; the value can only be one of those
        // listed in kSecurity.
        connection.Connect(run.Option(QStringLiteral("server")), *auth, run.Option(QStringLiteral("user")), *password,
                           *port, Security(*security));
        connection.SendMessage(message);
    } catch (const CQubSMTPException& error) {
        return run.Fail(error.UserMessage());
    }
    return ToolRun::Done;
}

const ToolVerbRegistration mail({
    QStringLiteral("mail"),
    QStringLiteral("--server HOST [--port N] [--security tls|starttls|none] [--auth auto|plain|login|cram-md5|ntlm|none] "
                   "[--user U --password-file F] [--ca FILE] --from A --to A [--to A ...] [--subject S] "
                   "[--body-file F] [--attach FILE ...] [--charset C] [--dsn never|success,failure,delay] "
                   "[--timeout-ms N]"),
    QStringLiteral(
        "Sends one message through the program's mail client and exits 0 when the server accepted it.\n"
        "--security tls speaks TLS from the first byte (port 465 by default); starttls requires the\n"
        "server to offer STARTTLS; none (the default, port 25) still upgrades with STARTTLS when the\n"
        "server offers it. The server's certificate is checked against the system's trust store, or\n"
        "against the certificates of --ca. --auth auto (the default) picks NTLM, CRAM-MD5, LOGIN or\n"
        "PLAIN from the server's list; LOGIN and PLAIN are only used over TLS. The password is the\n"
        "first line of --password-file. The body is read from --body-file as UTF-8 and sent in\n"
        "--charset (iso-8859-1 by default; UTF-8 where that set cannot hold the text); each --attach\n"
        "adds a file. --dsn asks for delivery notifications when the server offers them.\n"
        "--timeout-ms is the longest wait for the server (60000 by default). A failure prints the\n"
        "program's error line with its code on stderr and exits 1."),
    &Mail});

} // namespace
