#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// The recording SMTP server (smtp_server.py on Debian's aiosmtpd) on a free loopback
// port, started for one test and stopped when it ends.
class RecordingSmtpServer
{
public:
    enum class Tls { None, Implicit, StartTls };
    struct Options {
        Tls tls = Tls::None;
        QString certificate = QStringLiteral("server"); // server, wrongname or untrusted
        bool dsn = false;
        QStringList exclude; // mechanisms not offered
        QString host = QStringLiteral("127.0.0.1");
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
    QProcess m_process;
    int m_port = 0;
};
