#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// The text of a file that an import reads: UTF-8 when every byte of it is valid UTF-8 (a
// byte-order mark at the start is dropped), as spreadsheets write CSV today; otherwise
// Windows-1252, as older spreadsheets and systems write it. Plain ASCII reads the same
// either way.
class ImportText
{
public:
    // Whether the device's bytes, from its start, are UTF-8. Reads them line by line (ImportLines) and
    // goes back to the start.
    static bool IsUtf8(QIODevice& device);
    // One line of the file as text; the byte-order mark of a UTF-8 file's first line is dropped.
    static QString Decode(const QByteArray& line, bool utf8, bool firstLine);
};
