#include "exchange/CsvReader.h"

#include <utility>

bool CsvReader::AddLine(QStringView line, QStringList& fields)
{
    m_line = line;
    m_fields = &fields;
    for (m_at = 0; m_at < m_line.size(); ++m_at) {
        if (m_quoted) {
            ReadQuoted();
        } else if (!ReadPlain()) {
            EndField();
            m_fieldStart = true;
            return true;
        }
    }
    if (m_quoted) {
        // A quote kept inside the field and then a line end still inside it: the quote
        // was meant to close the field, and reading on would take the next lines into it.
        m_malformed = m_loneQuote;
        return false;
    }
    // The file's last line, without a line end.
    EndField();
    m_fieldStart = true;
    return true;
}

bool CsvReader::EndsField(qsizetype at) const
{
    if (at >= m_line.size())
        return true;
    const QChar c = m_line[at];
    return c == QLatin1Char(',') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// A run of double quotes inside a quoted field. Before the end of the field an odd run
// closes it after (run - 1) / 2 quotes, as the standard says; an even run, which the
// standard does not allow, comes from a writer that does not double quotes and keeps all
// but the closing one. Inside the field a pair stands for one quote and a lone quote is kept.
void CsvReader::ReadQuoteRun()
{
    qsizetype run = 0;
    while (m_at + run < m_line.size() && m_line[m_at + run] == QLatin1Char('"'))
        ++run;
    const bool closes = EndsField(m_at + run);
    const qsizetype kept = !closes ? (run + 1) / 2 : run % 2 == 1 ? (run - 1) / 2 : run - 1;
    m_field += QString(kept, QLatin1Char('"'));
    m_at += run - 1;
    if (closes)
        m_quoted = false;
    else if (run % 2 == 1)
        m_loneQuote = true;
}

// Appends the characters from the current one up to the next of the stops (or the end of
// the line) in one piece, and stays on the last one appended.
void CsvReader::AppendUpTo(QStringView stops)
{
    qsizetype end = m_at;
    while (end < m_line.size() && !stops.contains(m_line[end]))
        ++end;
    m_field += m_line.sliced(m_at, end - m_at);
    m_at = end - 1;
}

void CsvReader::ReadQuoted()
{
    if (m_line[m_at] == QLatin1Char('"'))
        ReadQuoteRun();
    else
        AppendUpTo(u"\"");
}

bool CsvReader::ReadPlain()
{
    const QChar c = m_line[m_at];
    if (c == QLatin1Char('"') && m_fieldStart) {
        m_quoted = true;
        m_loneQuote = false;
        m_fieldStart = false;
        return true;
    }
    if (c == QLatin1Char(',')) {
        EndField();
        m_fieldStart = true;
        return true;
    }
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
        return false;
    AppendUpTo(u",\r\n");
    m_fieldStart = false;
    return true;
}

void CsvReader::EndField()
{
    if (m_fields->size() < m_maxFields)
        m_fields->append(std::exchange(m_field, QString()));
    else
        m_overflowed = true;
    m_field.clear();
}
