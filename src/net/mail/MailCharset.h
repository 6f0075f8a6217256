#pragma once

#include <QByteArray>
#include <QString>

// Turns message text into the bytes of a MIME character set. A text that the named set
// cannot hold (or a set this program does not know) is sent as UTF-8 instead, and the
// part declares "utf-8", so no character is lost or replaced.
class MailCharset
{
public:
    struct Encoded {
        QByteArray bytes;
        QByteArray charset; // the set the bytes are in
    };

    static Encoded Encode(const QString& text, const QByteArray& charset);
};
