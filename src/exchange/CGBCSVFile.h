#pragma once

#include <QByteArray>
#include <QString>

// The writer of comma-separated files. It builds the file's bytes in memory, in
// Windows-1252 without a byte-order mark, with every line ending in CR LF, and writes them
// with Save, which replaces the target only once every byte is on disk.
//
// Fields are written as the exports' formats want them, not as a general CSV library
// would: a plain field is written unchanged (a "Last, First" name fills two columns), a
// quoted field is trimmed and put between double quotes with its inner quotes left as
// they are. Each field is followed by a comma when more fields follow.
class CGBCSVFile
{
public:
    // The value unchanged, then "," when more is true.
    void WriteField(const QString& value, bool more);
    // The value without blanks, tabs, CR, LF, vertical tabs and form feeds at either end,
    // between two double quotes, then "," when more is true.
    void WriteQuotedField(const QString& value, bool more);
    // Ends the record.
    void EndLine();
    // Raw text. A line break inside it (LF or CR LF) becomes one CR LF.
    void WriteString(const QString& text);

    const QByteArray& Bytes() const { return m_bytes; }
    // Writes the bytes to path atomically: a failed write leaves no partial file and keeps
    // whatever file was there. False with the reason in error.
    bool Save(const QString& path, QString* error) const;

    // The characters a quoted field loses at its ends.
    static QString TrimBlanks(const QString& value);

private:
    void Append(const QString& text);
    void AppendLineEnd();

    QByteArray m_bytes;
};
