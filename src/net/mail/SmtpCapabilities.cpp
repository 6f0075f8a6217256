/*
 * Reads a complete, possibly multi-line EHLO reply into the few extensions the mail code asks
 * about, skipping lines it does not know.
 */
#include "net/mail/SmtpCapabilities.h"

#include <QRegularExpression>

SmtpCapabilities SmtpCapabilities::Parse(const QByteArray& reply)
{
    SmtpCapabilities capabilities;
    const QList<QByteArray> lines = reply.split('\n');
    // The first line names the server; the extensions follow, one a line.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Drops the three-digit code and its separator, and trims the carriage return left by the
        // split: "250-AUTH=LOGIN PLAIN" becomes AUTH, LOGIN, PLAIN.
        const QString text = QString::fromLatin1(lines[i].mid(4)).trimmed().toUpper();
        static const QRegularExpression separator(QStringLiteral("[ =]"));
        const QStringList words = text.split(separator, Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        if (words[0] == QLatin1String("AUTH")) {
            for (const QString& mechanism : words.mid(1)) {
                // A server may list a mechanism on both an "AUTH " and an "AUTH=" line; it is kept
                // once, in first-seen order.
                if (!capabilities.mechanisms.contains(mechanism))
                    capabilities.mechanisms << mechanism;
            }
        } else if (words[0] == QLatin1String("STARTTLS")) {
            capabilities.startTls = true;
        } else if (words[0] == QLatin1String("DSN")) {
            capabilities.dsn = true;
        }
    }
    return capabilities;
}
