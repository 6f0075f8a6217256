/*
 * Builds a comma-separated file in one byte buffer that only grows until Save writes it out. The
 * field writers settle the quoting and pass the text down to Append, which encodes it at the end
 * of the buffer. Commas follow a field instead of preceding it, so the caller's more flags and
 * EndLine calls alone give a record its shape.
 */
#include "exchange/CGBCSVFile.h"

#include "platform/AnsiCodec.h"
#include "platform/AtomicFile.h"

#include <algorithm>

namespace {

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n')
        || c == QLatin1Char('\v') || c == QLatin1Char('\f');
}

} // namespace

void CGBCSVFile::WriteField(const QString& value, bool more)
{
    const bool needsQuotes = std::any_of(value.begin(), value.end(), [](QChar c) {
        return c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
    });
    if (needsQuotes) {
        WriteEnclosed(value, more);
        return;
    }
    Append(value);
    if (more)
        m_bytes.append(',');
}

void CGBCSVFile::WriteName(const QString& name, bool more)
{
    // Only the first comma splits: "Smith, John, Jr" gives "Smith" and " John, Jr", and the second
    // part is then quoted for the comma it still holds.
    const qsizetype comma = name.indexOf(QLatin1Char(','));
    if (comma < 0) {
        WriteField(name, more);
        return;
    }
    WriteField(name.left(comma), true);
    WriteField(name.mid(comma + 1), more);
}

void CGBCSVFile::WriteQuotedField(const QString& value, bool more)
{
    WriteEnclosed(TrimBlanks(value), more);
}

void CGBCSVFile::WriteEnclosed(const QString& value, bool more)
{
    m_bytes.append('"');
    // Quotes are doubled in a copy, so 5" becomes 5"" in the file; going through WriteString also
    // turns an LF inside the field into CR LF.
    WriteString(QString(value).replace(QLatin1Char('"'), QStringLiteral("\"\"")));
    m_bytes.append('"');
    if (more)
        m_bytes.append(',');
}

void CGBCSVFile::EndLine()
{
    AppendLineEnd();
}

void CGBCSVFile::WriteString(const QString& text)
{
    if (!text.contains(QLatin1Char('\n'))) {
        Append(text);
        return;
    }
    qsizetype start = 0;
    for (qsizetype lf = text.indexOf(QLatin1Char('\n')); lf >= 0; lf = text.indexOf(QLatin1Char('\n'), start)) {
        // For "a\r\nb" the LF is at 2 and the CR before it is dropped, giving "a", CR LF, "b".
        // Testing lf > start first keeps a leading LF from reading index -1.
        const bool afterCr = lf > start && text[lf - 1] == QLatin1Char('\r');
        Append(text.mid(start, lf - start - (afterCr ? 1 : 0)));
        AppendLineEnd();
        start = lf + 1;
    }
    Append(text.mid(start));
}

bool CGBCSVFile::Save(const QString& path, QString* error) const
{
    return AtomicFile::Write(path, m_bytes, error);
}

QString CGBCSVFile::TrimBlanks(const QString& value)
{
    // For a value of blanks only, first runs up to last and the result is empty.
    qsizetype first = 0;
    qsizetype last = value.size();
    while (first < last && IsBlank(value[first]))
        ++first;
    while (last > first && IsBlank(value[last - 1]))
        --last;
    return value.mid(first, last - first);
}

void CGBCSVFile::Append(const QString& text)
{
    // The buffer grows by one byte per QChar, as a single-byte code page needs, and the encoder
    // has to fill exactly that space.
    const qsizetype at = m_bytes.size();
    m_bytes.resize(at + text.size());
    AnsiCodec::EncodeInto(text, m_bytes.data() + at);
}

void CGBCSVFile::AppendLineEnd()
{
    m_bytes.append("\r\n", 2);
}
