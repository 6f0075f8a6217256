#pragma once

#include <QMutex>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class CWebPost;
class CurlWebTransport;
class PasswordStore;
class Profile;
class WebTransport;

// A standing with the web service: the data web address and the CA file the client trusts,
// the teacher's web ID, whether the teacher is signed in, the session token of that
// sign-in, and where the teacher's password is remembered. The program's class windows share one, which the
// window side owns; marklow-tool's web verb makes its own for its run. Every web command is
// handed the session it makes its CWebPost in. The posts of the session's commands share
// one connection to the service (one TLS handshake for a whole command, sign-in and class
// check included), made anew when the address, CA file or time limits change. The token
// alone may be set from a worker thread.
class WebSession
{
public:
    // Runs a transport's requests away from the window (the window side installs it).
    using TransportWrapper = std::function<std::shared_ptr<WebTransport>(std::shared_ptr<WebTransport>)>;

    // The address of the program's own service, used until the teacher sets another.
    static QString DefaultAddress();
    // The member login page of the service at `dataAddress`: login.aspx beside the data
    // address's own page, on the same site.
    static QString LoginPageAddress(const QString& dataAddress);
    // The site of `dataAddress`: its scheme, host and port.
    static QString SiteAddress(const QString& dataAddress);

    // Takes the address and CA file the teacher chose, and the teacher's web ID, from the
    // profile.
    void ReadProfile(const Profile& profile);

    QString address = DefaultAddress();
    QString caFile;
    // The teacher's login at the service: what sign-in learned, or what the teacher last
    // typed as the web login (Class Information, the new-class wizard). The profile keeps
    // it when a sign-in finds the account and when the teacher types it; a new or changed
    // account, or the address a password was mailed to, is kept here only.
    QString webId;
    int connectTimeoutMs = 15000;
    int timeoutMs = 60000;
    bool signedIn = false;
    std::int64_t lastSignIn = 0;
    // The last time a web command found the teacher signed in (or signed in), in seconds.
    std::int64_t lastUsed = 0;
    PasswordStore* passwords = nullptr;
    TransportWrapper wrapTransport;
    // How a web operation nobody waits for (Delete Selected Student's) reaches the service
    // from a worker thread; none sends nothing. The program's run sets it (WebClientStart).
    std::function<std::unique_ptr<CWebPost>()> backgroundPosts;

    // A web-posting object for a command, over the session's connection to the service,
    // its requests run through the installed wrapper.
    std::unique_ptr<CWebPost> MakePost();
    // The same for a worker thread: a connection of its own, no wrapper, nothing shown.
    std::unique_ptr<CWebPost> MakeBackgroundPost();

    QString Token() const;
    void SetToken(const QString& token);
    // Signed in at `now`, which counts as the sign-in's last use.
    void SignIn(std::int64_t now);
    // Signs out: the flag and the session token.
    void SignOut();
    // A sign-in lapses after ten minutes without a web command, so that a program left
    // open asks for the password again. True while the sign-in holds at `now`, which
    // then counts as its last use; a lapsed one is signed out.
    static constexpr std::int64_t kSignInIdleSeconds = 10 * 60;
    bool SignedInAt(std::int64_t now);
    // Back to the state at start-up (the end of the program's run, tests).
    void Reset();

    // The name under which the teacher's web password is remembered.
    static QString PasswordName(const QString& webId);

private:
    std::shared_ptr<CurlWebTransport> m_connection;
    mutable QMutex m_tokenMutex;
    QString m_token;
};
