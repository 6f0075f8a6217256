/*
 * Encodes text in the requested set and decodes it again to prove that nothing was lost, with
 * UTF-8 as the fallback.
 */
#include "net/mail/MailCharset.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

const QByteArray kUtf8 = QByteArrayLiteral("utf-8");

} // namespace

MailCharset::Encoded MailCharset::Encode(const QString& text, const QByteArray& charset)
{
    if (charset.compare(kUtf8, Qt::CaseInsensitive) == 0)
        return {text.toUtf8(), charset};
    QStringEncoder encoder(charset.constData());
    // Only the way back shows a loss: "€" does not exist in ISO-8859-1, so it returns as something
    // else and the text goes out as UTF-8.
    QStringDecoder decoder(charset.constData());
    if (encoder.isValid() && decoder.isValid()) {
        QByteArray bytes = encoder.encode(text);
        // A character the set lacks comes back changed (or as an error).
        if (!encoder.hasError() && QString(decoder.decode(bytes)) == text && !decoder.hasError())
            return {bytes, charset};
    }
    return {text.toUtf8(), kUtf8};
}
