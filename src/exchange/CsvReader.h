#pragma once

#include <QStringList>
#include <QStringView>

// Splits comma-separated text as spreadsheets write it (RFC 4180), one line at a time:
// fields are separated by commas; a field enclosed in double quotes may hold commas, line
// breaks and doubled double quotes, which stand for one; records end with CR LF, LF or CR.
//
// Quoting is read leniently, since older exports of the program quote fields without
// doubling the quotes inside them: a lone double quote inside a quoted field is kept, and
// so is the last quote of a field that ends in quotes which the standard cannot close. A
// quote is closed only by a quote that ends its field; one still open at the end of the
// file is the caller's to refuse. A line that ends inside a quoted field after such a lone
// quote is malformed: the quote was meant to close the field, and reading on would take
// the next records into it; the caller refuses it too.
class CsvReader
{
public:
    // At most this many fields are kept of a record; Overflowed tells when a record had more.
    explicit CsvReader(qsizetype maxFields) : m_maxFields(maxFields) {}

    // Splits one line of the file, its line end included (only the file's last line may
    // lack one), adding the fields it completes to `fields`. True when the line ends the
    // record; false when a quoted field goes on to the next line.
    bool AddLine(QStringView line, QStringList& fields);
    bool InQuotes() const { return m_quoted; }
    // The last line ended inside a quoted field after a lone quote in it.
    bool Malformed() const { return m_malformed; }
    bool Overflowed() const { return m_overflowed; }

private:
    bool EndsField(qsizetype at) const;
    void ReadQuoteRun();
    void AppendUpTo(QStringView stops);
    void ReadQuoted();
    // False when the character ends the record.
    bool ReadPlain();
    void EndField();

    qsizetype m_maxFields;
    QStringView m_line;
    qsizetype m_at = 0;
    QStringList* m_fields = nullptr;
    bool m_quoted = false;
    bool m_loneQuote = false; // the quoted field holds a quote that is neither doubled nor its end
    bool m_malformed = false;
    bool m_fieldStart = true;
    bool m_overflowed = false;
    QString m_field;
};
