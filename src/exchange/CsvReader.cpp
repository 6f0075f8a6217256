#include "exchange/CsvReader.h"

#include "exchange/ImportText.h"

#include <algorithm>
#include <utility>

namespace {

// Builds the records character by character.
class RecordBuilder
{
public:
    explicit RecordBuilder(const QString& text) : m_text(text) {}

    std::vector<QStringList> Read()
    {
        for (m_at = 0; m_at < m_text.size(); ++m_at) {
            if (m_quoted)
                ReadQuoted();
            else
                ReadPlain();
        }
        EndRecord();
        return std::move(m_records);
    }

private:
    bool EndsField(qsizetype at) const
    {
        if (at >= m_text.size())
            return true;
        const QChar c = m_text[at];
        return c == QLatin1Char(',') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
    }

    // A run of double quotes inside a quoted field. Before the end of the field an odd run
    // closes it after (run - 1) / 2 quotes, as the standard says; an even run, which the
    // standard does not allow, comes from a writer that does not double quotes and keeps
    // all but the closing one. Inside the field a pair stands for one quote and a lone
    // quote is kept.
    void ReadQuoteRun()
    {
        qsizetype run = 0;
        while (m_at + run < m_text.size() && m_text[m_at + run] == QLatin1Char('"'))
            ++run;
        const bool closes = EndsField(m_at + run);
        const qsizetype kept = !closes ? (run + 1) / 2 : run % 2 == 1 ? (run - 1) / 2 : run - 1;
        m_field += QString(kept, QLatin1Char('"'));
        m_at += run - 1;
        if (closes)
            m_quoted = false;
    }

    void ReadQuoted()
    {
        if (m_text[m_at] == QLatin1Char('"'))
            ReadQuoteRun();
        else
            AppendUpTo(u"\"");
    }

    // Appends the characters from the current one up to the next of the stops (or the end)
    // in one piece, and stays on the last one appended.
    void AppendUpTo(QStringView stops)
    {
        qsizetype end = m_at;
        while (end < m_text.size() && !stops.contains(m_text[end]))
            ++end;
        m_field += QStringView(m_text).sliced(m_at, end - m_at);
        m_at = end - 1;
    }

    void ReadPlain()
    {
        const QChar c = m_text[m_at];
        if (c == QLatin1Char('"') && m_fieldStart) {
            m_quoted = true;
            m_fieldStart = false;
            return;
        }
        if (c == QLatin1Char(',')) {
            EndField();
            return;
        }
        if (c == QLatin1Char('\r'))
            return;
        if (c == QLatin1Char('\n')) {
            EndRecord();
            return;
        }
        AppendUpTo(u",\r\n");
        m_fieldStart = false;
    }

    void EndField()
    {
        m_fields.append(std::exchange(m_field, QString()));
        m_fieldStart = true;
    }

    static bool IsBlank(const QString& text)
    {
        return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
    }

    // Keeps the record unless every field is blank.
    void EndRecord()
    {
        EndField();
        m_quoted = false;
        const qsizetype size = m_fields.size();
        if (!std::all_of(m_fields.cbegin(), m_fields.cend(), IsBlank))
            m_records.push_back(std::move(m_fields));
        m_fields = QStringList();
        m_fields.reserve(size);
    }

    const QString& m_text;
    qsizetype m_at = 0;
    bool m_quoted = false;
    bool m_fieldStart = true;
    QString m_field;
    QStringList m_fields;
    std::vector<QStringList> m_records;
};

} // namespace

std::vector<QStringList> CsvReader::Read(const QByteArray& bytes)
{
    const QString text = ImportText::Decode(bytes);
    return RecordBuilder(text).Read();
}
