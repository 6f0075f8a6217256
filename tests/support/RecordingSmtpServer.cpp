/*
 * Runs the recording mail server script and reads back what it wrote. The constructor turns the
 * options into command line arguments; the script records to a file in this object's own temporary
 * folder. Records parses that file afresh on each call, and Lines and Messages each pick their
 * kind of entry from it, so later calls can return more.
 */
#include "support/RecordingSmtpServer.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

QString RecordPath(const QTemporaryDir& dir)
{
    return dir.filePath(QStringLiteral("record.jsonl"));
}

} // namespace

QString RecordingSmtpServer::DataPath(const QString& name)
{
    return QDir(QStringLiteral(MARKLOW_TESTS_DIR "/data")).filePath(name);
}

RecordingSmtpServer::RecordingSmtpServer(const Options& options)
{
    // Indexed by the Tls value, so the order must stay that of the enum: None, Implicit, StartTls.
    static const char* const kTls[] = {"none", "implicit", "starttls"};
    // Certificate and key share a base name in this folder: "server" stands for server.pem and
    // server.key.
    const QDir certificates(options.certificateFolder.isEmpty() ? DataPath(QStringLiteral("net")) : options.certificateFolder);
    QStringList arguments = {DataPath(QStringLiteral("../net/smtp_server.py")),
                             QStringLiteral("--record"), RecordPath(m_dir),
                             QStringLiteral("--host"), options.host,
                             QStringLiteral("--tls"), QString::fromLatin1(kTls[int(options.tls)]),
                             QStringLiteral("--cert"), certificates.filePath(options.certificate + QStringLiteral(".pem")),
                             QStringLiteral("--key"), certificates.filePath(options.certificate + QStringLiteral(".key")),
                             QStringLiteral("--user"), QString::fromLatin1(kUser),
                             QStringLiteral("--password"), QString::fromLatin1(kPassword)};
    if (options.dsn)
        arguments << QStringLiteral("--dsn");
    if (!options.exclude.isEmpty())
        arguments << QStringLiteral("--exclude") << options.exclude;
    m_server = std::make_unique<PythonServer>(arguments, "the recording SMTP server");
    m_port = m_server->Port();
}

// Members are destroyed in reverse order of declaration, so the server is stopped before the
// folder it records in is removed.
RecordingSmtpServer::~RecordingSmtpServer() = default;

QJsonArray RecordingSmtpServer::Records() const
{
    QFile file(RecordPath(m_dir));
    QJsonArray records;
    // A file that cannot be opened, such as one not yet written, counts as nothing recorded.
    if (!file.open(QIODevice::ReadOnly))
        return records;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // Each line is one JSON object; splitting leaves an empty piece after the final newline,
        // which is skipped.
        if (!line.isEmpty())
            records.append(QJsonDocument::fromJson(line).object());
    }
    return records;
}

QStringList RecordingSmtpServer::Lines() const
{
    QStringList lines;
    for (const QJsonValue& record : Records()) {
        if (record.toObject().contains(QStringLiteral("line")))
            lines << record.toObject().value(QStringLiteral("line")).toString();
    }
    return lines;
}

QList<QJsonObject> RecordingSmtpServer::Messages() const
{
    QList<QJsonObject> messages;
    for (const QJsonValue& record : Records()) {
        if (record.toObject().contains(QStringLiteral("message")))
            messages << record.toObject().value(QStringLiteral("message")).toObject();
    }
    return messages;
}
