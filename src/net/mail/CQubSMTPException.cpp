/*
 * Packs the facility and number of a mail failure into one HRESULT, and later unpacks them to
 * choose the wording. The static functions build the exception through the constructors; the text
 * methods only read what was stored then. GetErrorText takes its text from a table of protocol
 * codes, or for other facilities from the stored description or the system's own text. UserMessage
 * puts the error number around that text and adds the advice that RemedyOf selects, either from a
 * remedy stored at creation or from the code itself.
 */
#include "net/mail/CQubSMTPException.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// One row of the table that CodeDescription searches by code from the top, so the rows may stand
// in any order but a code should appear only once: the first match wins.
struct CodeText {
    std::uint32_t code;
    const char* text;
};

// What each protocol code means, the start of its description.
constexpr CodeText kCodeTexts[] = {
    {CQubSMTPException::GreetingRefused, "The server did not greet with 220"},
    {CQubSMTPException::EhloRefused, "The server refused EHLO"},
    {CQubSMTPException::HeloRefused, "The server refused HELO"},
    {CQubSMTPException::QuitRefused, "The server did not answer QUIT with 221"},
    {CQubSMTPException::MailFromRefused, "The server refused the sender"},
    {CQubSMTPException::DataRefused, "The server refused DATA"},
    {CQubSMTPException::EndOfDataRefused, "The server refused the message"},
    {CQubSMTPException::AttachmentTooLarge, "An attachment is 4 GB or larger"},
    {CQubSMTPException::RcptRefused, "The server refused a recipient"},
    {CQubSMTPException::AuthLoginStart, "The server refused AUTH LOGIN"},
    {CQubSMTPException::AuthLoginUser, "The server refused the user name"},
    {CQubSMTPException::AuthLoginPassword, "The server refused the user name or password"},
    {CQubSMTPException::AuthPlain, "The server refused AUTH PLAIN"},
    {CQubSMTPException::AuthCramStart, "The server refused AUTH CRAM-MD5"},
    {CQubSMTPException::AuthCramResponse, "The server refused the user name or password"},
    {CQubSMTPException::AuthNtlm, "The server refused NTLM authentication"},
    {CQubSMTPException::Base64Decode, "A base64 text could not be decoded"},
    {CQubSMTPException::Base64Encode, "A base64 text could not be encoded"},
    {CQubSMTPException::TlsSetup, "The TLS connection could not be set up"},
    {CQubSMTPException::TlsHandshake, "The secure connection to the server failed"},
    {CQubSMTPException::TlsWrite, "Writing to the secure connection failed"},
    {CQubSMTPException::TlsRead, "Reading from the secure connection failed"},
    {CQubSMTPException::ConnectionClosed, "The server closed the connection"},
    {CQubSMTPException::QuotedPrintable, "The text could not be encoded"},
    {CQubSMTPException::QEncoding, "The subject could not be encoded"},
    {CQubSMTPException::MalformedReply, "The server sent a malformed reply"},
    {CQubSMTPException::ReplyTooLong, "The server's reply is too long"},
    {CQubSMTPException::NoCommonMechanism,
     "The server offers no sign-in method this program can use"},
    {CQubSMTPException::CredentialsInClear,
     "The password would be sent unencrypted; use TLS or a server that offers STARTTLS"},
    {CQubSMTPException::InvalidAddress, "An e-mail address is not valid"},
    {CQubSMTPException::InvalidHeader, "A header of the message holds a line break"},
    {CQubSMTPException::StartTlsRefused, "The server does not offer STARTTLS"},
    {CQubSMTPException::ResetRefused, "The server refused RSET"},
    {CQubSMTPException::ConnectionLost,
     "The connection was ended because its state is no longer known"},
    {CQubSMTPException::NotConnected, "There is no connection to the server"},
};

// What the teacher can do about an error, in words.
const QString kEncryptedOnly = QStringLiteral(
    "The password is only sent over an encrypted connection. Tick SSL in Configure Email (its port becomes 465), "
    "or ask the school which port its mail server offers for encrypted connections.");
// Chosen when CertificateRefused was called with `nameMismatch` false.
const QString kCertificateAuthority = QStringLiteral(
    "This computer does not trust the authority that signed the server's certificate. Choose the school's "
    "certificate authority file in Configure Email, or ask the school for it.");
// Serves two cases: a certificate made out to another name, and a connection that was refused or
// found no route. In both the host or port in the settings is the first thing to look at.
const QString kServerAndPort = QStringLiteral(
    "Check the host name and the port number in Configure Email, or ask the school for the name and port "
    "of its mail server.");

// A code without a row still gets a text: 600 gives "Mail error 600". A new protocol code
// therefore needs its own row in kCodeTexts to be explained in words.
QString CodeDescription(std::uint32_t code)
{
    for (const CodeText& entry : kCodeTexts) {
        if (entry.code == code)
            return QString::fromLatin1(entry.text);
    }
    return QStringLiteral("Mail error %1").arg(code);
}

} // namespace

// Bit 31 marks failure, the facility starts at bit 16 and the code fills the low 16 bits.
// RcptRefused (524, hex 20C) with facility 4 becomes 0x8004020C. `code` must fit in 16 bits, since
// higher bits would be ORed into the facility and CodeValue() would no longer return it.
CQubSMTPException::CQubSMTPException(std::uint32_t code, std::uint32_t facility,
                                     const QString& lastResponse, const QString& description)
    : m_hr(std::int32_t(0x80000000u | (facility << 16) | code)), m_lastResponse(lastResponse),
      m_description(description)
{
}

// Takes `hr` exactly as given, without adding a failure bit or facility. The description stays
// empty and the remedy None.
CQubSMTPException::CQubSMTPException(std::int32_t hr, const QString& lastResponse)
    : m_hr(hr), m_lastResponse(lastResponse)
{
}

CQubSMTPException CQubSMTPException::System(int error, const QString& description)
{
    // The mask keeps a large or negative number out of the facility bits: -1 is stored as 0xFFFF
    // under facility 7. Ordinary error numbers pass unchanged, which is what lets RemedyOf compare
    // them with the errno constants.
    return CQubSMTPException(std::uint32_t(error) & 0xFFFF, kFacilityWin32, QString(), description);
}

CQubSMTPException CQubSMTPException::Protocol(Code code, const QString& lastResponse,
                                              const QString& description)
{
    // The reply is stored as received; GetErrorText trims it when it builds the text.
    return CQubSMTPException(code, kFacilityItf, lastResponse, description);
}

CQubSMTPException CQubSMTPException::CertificateRefused(const QString& reason, bool nameMismatch,
                                                        const QString& lastResponse)
{
    // The description follows the table's text, so the user reads "The secure connection to the
    // server failed: the server's certificate was refused: " and then the reason.
    CQubSMTPException refused = Protocol(TlsHandshake, lastResponse, QStringLiteral("the server's certificate was refused: ") + reason);
    // The remedy has to be stored here because the code cannot carry it: both cases share
    // TlsHandshake, for which RemedyOf by itself would give None.
    refused.m_remedy = nameMismatch ? Remedy::ServerAndPort : Remedy::CertificateAuthority;
    return refused;
}

// Looks in three places in a fixed order: the stored remedy, then the protocol code, then the
// system error number. The protocol test must come before the switch, because the code alone does
// not tell which facility it belongs to.
CQubSMTPException::Remedy CQubSMTPException::RemedyOf() const
{
    if (m_remedy != Remedy::None)
        return m_remedy;
    // Only these two codes are answered by moving to an encrypted connection. Other protocol
    // errors get no advice here and rely on the description and the server's reply.
    if (IsProtocolError())
        return CodeValue() == StartTlsRefused || CodeValue() == CredentialsInClear ? Remedy::Encryption : Remedy::None;
    // CodeValue() is unsigned while the errno constants are plain ints, hence the cast.
    switch (int(CodeValue())) {
    case ECONNREFUSED:
    case EHOSTUNREACH:
    case ENETUNREACH:
        return Remedy::ServerAndPort;
    default:
        return Remedy::None;
    }
}

// A protocol text is built from up to three pieces, the last two left out when empty: table text,
// ": " with the description, and the reply in brackets. RcptRefused with the reply "550 No such
// user\r\n" gives "The server refused a recipient (550 No such user)".
QString CQubSMTPException::GetErrorText() const
{
    if (!IsProtocolError()) {
        // A description given by the caller replaces the system's text instead of being added to
        // it.
        if (!m_description.isEmpty())
            return m_description;
        // strerror returns text in the encoding of the C locale, so it is not read as Latin-1 like
        // the table's texts.
        return QString::fromLocal8Bit(std::strerror(int(CodeValue())));
    }
    QString text = CodeDescription(CodeValue());
    if (!m_description.isEmpty())
        text += QStringLiteral(": ") + m_description;
    // Trimming drops the line end of the reply, which would otherwise put the closing bracket on a
    // new line. A reply of nothing but white space counts as empty.
    const QString reply = m_lastResponse.trimmed();
    if (!reply.isEmpty())
        text += QStringLiteral(" (") + reply + QStringLiteral(")");
    return text;
}

QString CQubSMTPException::UserMessage() const
{
    // Eight hex digits, filled with zeros and in capitals: TlsHandshake (545, hex 221) shows as
    // 80040221.
    const QString hr = QStringLiteral("%1").arg(std::uint32_t(m_hr), 8, 16, QLatin1Char('0')).toUpper();
    // GetErrorText already includes the reply for a protocol error, so only the other form has a
    // Response field. The values go into one arg() call, which fills the markers in a single pass;
    // with chained calls, a "%2" inside a server's reply would be taken for a marker.
    const QString message = IsProtocolError()
        ? QStringLiteral("An error occured sending the message, Error:%1\nDescription:%2").arg(hr, GetErrorText())
        : QStringLiteral("An error occured sending the message, Error:%1\nDescription:%2, Response:%3")
              .arg(hr, GetErrorText(), m_lastResponse);
    // Holds pointers to the advice texts, so the strings are not copied into the table.
    static const std::pair<Remedy, const QString*> kAdvice[] = {
        {Remedy::Encryption, &kEncryptedOnly},
        {Remedy::CertificateAuthority, &kCertificateAuthority},
        {Remedy::ServerAndPort, &kServerAndPort},
    };
    // Remedy::None has no row, so the loop then ends without a match and the message goes out
    // without advice.
    for (const auto& [remedy, advice] : kAdvice) {
        if (remedy == RemedyOf())
            return message + QStringLiteral("\n\n") + *advice;
    }
    return message;
}
