#pragma once

#include "net/mail/MailHeaderLine.h"

#include <QByteArray>
#include <QString>

// One mail address with an optional display name.
class CQubSMTPAddress
{
public:
    CQubSMTPAddress() = default;
    CQubSMTPAddress(const QString& name, const QString& address)
        : m_name(name), m_address(address)
    {
    }

    QString m_name;
    QString m_address;

    // Adds the address alone, or the display name and the address in angle brackets, with
    // `after` (a list's comma) behind it. A plain ASCII name that fits a line is written in
    // double quotes; any other (non-ASCII, a quote, a line break, a long one) as RFC 2047
    // encoded words, so that no name can add a header line or make one too long.
    void AddTo(MailHeaderLine& line, const QByteArray& after) const;

    // True for an address that can stand in an SMTP command and a header as it is: one
    // "@" with text on both sides, printable ASCII only, and none of the blanks, angle
    // brackets, quotes, commas or semicolons that would end it or add another address.
    static bool IsValidAddress(const QString& address);
};
