#pragma once

#include "support/PythonServer.h"

#include <QJsonArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class PasswordStore;
class WebSession;

// The test web service (web_service.py) on a free loopback port over HTTPS, started for one
// test and stopped when it ends. Its certificates are made once per test program: a CA of
// its own that signed the server's certificate for 127.0.0.1, and a self-signed one that
// no client trusts.
class WebTestService
{
public:
    // Stall: acts on the request and answers only after the delay, when the client gave up.
    // Mixed: each request drops, stalls or is refused at random, at the rate SetFaultRate set.
    enum class Fault { None, Fail, Slow, Drop, BadToken, LongToken, Refuse, LoseAnswer, Stall, Mixed };
    struct Options {
        Fault fault = Fault::None;
        bool untrusted = false;   // serve the self-signed certificate
        double delaySeconds = 30; // how long a slow or stalling service waits
        QStringList faultOps {};  // the operations that misbehave; empty: every one
        QStringList exceptOps {}; // the operations that never misbehave
        int refuseCode = 20;      // the code a refusing service answers (2: it does not know the operation)
        int protocol = 2;         // the protocol's version the service speaks (1 knows no request keys)
        int seed = 0;             // the seed of a mixed fault's draws
    };

    WebTestService();
    explicit WebTestService(const Options& options);
    ~WebTestService();
    WebTestService(const WebTestService&) = delete;
    WebTestService& operator=(const WebTestService&) = delete;

    int Port() const { return m_server->Port(); }
    // https://127.0.0.1:PORT/members/processor.ashx
    QString Address() const;
    // The CA that signed the trusted certificate.
    static QString CaFile();

    // Starts the program's web session afresh on this service, trusting its CA, with a
    // 10-second time-out and the passwords kept in the store.
    void Serve(WebSession& session, PasswordStore* passwords) const;

    // Rows of an SQL query on the service's database, each an array of its values.
    QJsonArray Query(const QString& sql) const;
    // How many requests the service has received.
    int RequestCount() const;
    // The chance, from 0 to 1, that a request of a mixed fault misbehaves (0 at the start).
    void SetFaultRate(double rate) const;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<PythonServer> m_server;
};
