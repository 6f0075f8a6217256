#pragma once

#include "support/PythonServer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// The recording SMTP server (smtp_server.py on Debian's aiosmtpd) on a free loopback
// port, started for one test and stopped when it ends.
class RecordingSmtpServer
{
public:
    enum class Tls { None, Implicit, StartTls };
    // What the server is like; `certificate` is server, wrongname or untrusted (of
    // `certificateFolder`: server or untrusted), `exclude` the mechanisms it does not offer.
    struct Options {
        Tls tls = Tls::None;
        QString certificate = QStringLiteral("server");
        QString certificateFolder; // empty: the repository's, which net/ca.pem signed
        bool dsn = false;
        QStringList exclude;
        QString host = QStringLiteral("127.0.0.1");

        static Options With(Tls tls)
        {
            Options options;
            options.tls = tls;
            return options;
        }
    };
    static constexpr const char* kUser = "teacher";
    static constexpr const char* kPassword = "s3cret";

    explicit RecordingSmtpServer(const Options& options);
    ~RecordingSmtpServer();

    int Port() const { return m_port; }
    // Everything recorded so far: {"line", "tls"}, {"auth_answer", "tls"} and {"message"}.
    QJsonArray Records() const;
    QStringList Lines() const;
    QList<QJsonObject> Messages() const;

    static QString DataPath(const QString& name);
    static QString CaFile() { return DataPath(QStringLiteral("net/ca.pem")); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<PythonServer> m_server;
    int m_port = 0;
};
