#pragma once

#include <QString>

#include <cstdint>

// The one error of mail sending: an HRESULT and the server's last reply (or the TLS
// library's error text). Protocol errors have facility 4 and one of the codes below;
// socket, file and system errors facility 7 and the system's error number.
class CQubSMTPException
{
public:
    static constexpr std::uint32_t kFacilityWin32 = 7;
    static constexpr std::uint32_t kFacilityItf = 4;

    // Protocol codes (facility 4).
    enum Code : std::uint32_t {
        GreetingRefused = 512,
        EhloRefused = 516,
        HeloRefused = 517,
        QuitRefused = 518,
        MailFromRefused = 519,
        DataRefused = 520,
        EndOfDataRefused = 521,
        AttachmentTooLarge = 522,
        RcptRefused = 524,
        AuthLoginStart = 525,
        AuthLoginUser = 527,
        AuthLoginPassword = 529,
        AuthPlain = 530,
        AuthCramStart = 535,
        AuthCramResponse = 536,
        AuthNtlm = 538,
        Base64Decode = 539,
        Base64Encode = 540,
        TlsSetup = 541,
        TlsHandshake = 545,
        TlsWrite = 546,
        TlsRead = 547,
        ConnectionClosed = 548,
        QuotedPrintable = 549,
        QEncoding = 550,
        // Codes of this client's own checks.
        MalformedReply = 551,
        ReplyTooLong = 552,
        NoCommonMechanism = 553,
        CredentialsInClear = 554,
        InvalidAddress = 555,
        InvalidHeader = 556,
        StartTlsRefused = 557,
        ResetRefused = 558,
        ConnectionLost = 559,
        NotConnected = 560,
    };

    // A protocol error with the server's reply.
    CQubSMTPException(std::uint32_t code, std::uint32_t facility, const QString& lastResponse,
                      const QString& description = QString());
    // Any HRESULT (an NTLM status, for instance).
    CQubSMTPException(std::int32_t hr, const QString& lastResponse);

    // A facility-7 error for a system error number, with its description.
    static CQubSMTPException System(int error, const QString& description = QString());
    static CQubSMTPException Protocol(Code code, const QString& lastResponse,
                                      const QString& description = QString());
    // The handshake's refusal of the server's certificate (TlsHandshake), with the reason;
    // `nameMismatch` when the certificate is made out to another name than the one the
    // settings give the server.
    static CQubSMTPException CertificateRefused(const QString& reason, bool nameMismatch, const QString& lastResponse);

    std::int32_t m_hr = 0;
    QString m_lastResponse;

    std::uint32_t Facility() const { return (std::uint32_t(m_hr) >> 16) & 0x1FFF; }
    std::uint32_t CodeValue() const { return std::uint32_t(m_hr) & 0xFFFF; }
    bool IsProtocolError() const { return Facility() == kFacilityItf; }

    // What went wrong: for a protocol error the step that failed and the server's reply,
    // for a system error the system's text.
    QString GetErrorText() const;
    // The message the teacher sees: the code and its description, then what to do where
    // the teacher can do something.
    QString UserMessage() const;

private:
    // What the teacher can do about the error, where there is something to do.
    enum class Remedy { None, Encryption, CertificateAuthority, ServerAndPort };
    Remedy RemedyOf() const;

    QString m_description;
    Remedy m_remedy = Remedy::None;
};
