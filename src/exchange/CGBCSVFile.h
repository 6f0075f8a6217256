#pragma once

#include <QByteArray>
#include <QString>

// The writer of comma-separated files. It builds the file's bytes in memory, in
// Windows-1252 without a byte-order mark, with every line ending in CR LF, and writes them
// with Save, which replaces the target only once every byte is on disk.
//
// Fields are written as spreadsheets read them (RFC 4180): a field holding a comma, a
// double quote or a line break goes between double quotes with its inner quotes doubled;
// any other field is written unchanged. Each field is followed by a comma when more
// fields follow.
class CGBCSVFile
{
public:
    // The value, quoted only when it must be, then "," when more is true.
    void WriteField(const QString& value, bool more);
    // A student's name ("Last, First") in the two columns the exports give it: the text
    // before its first comma and the text after it, each written as WriteField writes it;
    // a name without a comma fills one column.
    void WriteName(const QString& name, bool more);
    // The value without blanks, tabs, CR, LF, vertical tabs and form feeds at either end,
    // always between double quotes, its inner quotes doubled, then "," when more is true.
    void WriteQuotedField(const QString& value, bool more);
    // Ends the record.
    void EndLine();
    // Raw text, for lines that are not records of fields. A line break inside it (LF or
    // CR LF) becomes one CR LF.
    void WriteString(const QString& text);

    const QByteArray& Bytes() const { return m_bytes; }
    // Writes the bytes to path atomically: a failed write leaves no partial file and keeps
    // whatever file was there. False with the reason in error.
    bool Save(const QString& path, QString* error) const;

    // The characters a quoted field loses at its ends.
    static QString TrimBlanks(const QString& value);

private:
    void WriteEnclosed(const QString& value, bool more);
    void Append(const QString& text);
    void AppendLineEnd();

    QByteArray m_bytes;
};
