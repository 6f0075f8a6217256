#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The text of a file that an import reads: UTF-8 when it starts with a UTF-8 byte-order
// mark (which is dropped), otherwise Windows-1252, as spreadsheets and older systems
// write it.
class ImportText
{
public:
    static QString Decode(const QByteArray& bytes);
    // The decoded lines, each without its line end (CR LF or LF); a last line end adds no
    // empty line.
    static QStringList Lines(const QByteArray& bytes);
};
