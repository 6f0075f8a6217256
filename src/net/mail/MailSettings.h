#pragma once

#include "net/mail/CQubSMTPConnection.h"

#include <QString>

#include <optional>

class PasswordStore;
class Profile;
class Prompt;

// The mail settings of the profile section "Settings": the sender, the server and how to
// sign in to it, and how messages are sent. The password is kept in the password store,
// never in the profile. Out of the box mail goes to port 587 and is upgraded with
// STARTTLS, so that a password never crosses the network in clear.
struct MailSettings {
    QString name;    // the sender's name
    QString address; // the sender's address: From, return receipts, the teacher's copies
    QString host;
    int port = 587;
    bool ssl = false; // TLS from the first byte; else STARTTLS
    int authMethod = CQubSMTPConnection::AUTH_LOGIN;
    QString username;
    QString password;
    // The keyring keeps the password and did not answer in time: the password is not known
    // here, and an empty one keeps the password stored rather than removing it.
    bool passwordUnread = false;
    QString boundIp; // empty: any local address
    // The certificate authority file that signed the server's certificate, for a school
    // whose own authority the system does not know; empty: the system's certificates.
    // Only its path is kept.
    QString caFile;
    QString encodingFriendly = QStringLiteral("Western European (ISO)");
    QString encodingCharset = QStringLiteral("iso-8859-1");
    bool mime = false;
    int priority = 0;
    bool dsn = false;
    bool dsnSuccess = false;
    bool dsnFailure = false;
    bool dsnDelay = false;
    bool dsnHeaders = false;
    bool mdn = false;
    bool autoDial = false;

    static constexpr int kPlainPort = 587;
    static constexpr int kTlsPort = 465;

    // The settings of the profile with the stored password. A password an earlier version
    // left in the profile moves into the store and out of the profile; the prompt, when
    // there is one, tells the teacher when it cannot.
    static MailSettings Read(Profile& profile, PasswordStore& passwords, Prompt* prompt);
    // Writes every setting but the password to the profile and the password to the store (an
    // empty one forgets it, unless it was not read); false when the store could not keep the
    // password.
    bool Write(Profile& profile, PasswordStore& passwords) const;

    // Sender and server are known: mail can go without asking.
    bool Complete() const;
    // TLS from the first byte with SSL; otherwise STARTTLS, required whenever a password
    // is sent, taken when offered otherwise.
    CQubSMTPConnection::Security Security() const;
    // The first field the Configure Email dialog refuses, with its message; none when OK
    // may close it.
    struct Refusal {
        QString field; // "name", "address", "host", "username", "port"
        QString message;
    };
    std::optional<Refusal> Check() const;
};
