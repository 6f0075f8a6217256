#pragma once

#include <QByteArray>
#include <QStringList>

// What a server's EHLO reply offers: the sign-in mechanisms (from an AUTH line anywhere
// in the reply, "AUTH LOGIN" or "AUTH=LOGIN", any letter case), STARTTLS and DSN.
struct SmtpCapabilities {
    QStringList mechanisms; // upper case
    bool startTls = false;
    bool dsn = false;

    static SmtpCapabilities Parse(const QByteArray& reply);
};
