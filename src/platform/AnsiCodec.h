#pragma once

#include <QByteArray>
#include <QString>

// Conversion between Unicode text and the Windows-1252 code page used at every byte
// boundary of the program (class file, CSV files, clipboard transfer text).
class AnsiCodec
{
public:
    // Characters outside the code page become '?'.
    static QByteArray Encode(const QString& text);
    // Encodes into `out`, which has room for text.size() bytes (one per UTF-16 unit).
    static void EncodeInto(const QString& text, char* out);
    static QString Decode(const QByteArray& bytes);
    static QString Decode(const char* bytes, qsizetype length);
    static bool CanEncode(QChar c);
    static bool CanEncode(const QString& text);
};
