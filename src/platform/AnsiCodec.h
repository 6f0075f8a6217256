#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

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
    // The first character of the text that Windows-1252 cannot hold (a character written
    // with two UTF-16 units comes whole), or an empty string when every character fits:
    // the check that a text may be stored before it reaches a class or an 8-bit file.
    static QString FirstUnencodable(QStringView text);
    // The message that refuses the text's first such character, naming it and, when given,
    // where it stands; an empty string when every character fits. Every check of a text
    // before it is stored (a field, an option, a record read) refuses it in these words.
    static QString Refusal(QStringView text, const QString& where = QString());

private:
    static QString UnencodableText(const QString& character, const QString& where);
};
