#include "exchange/CsvReader.h"

#include "exchange/ImportText.h"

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
        const QChar c = m_text[m_at];
        if (c == QLatin1Char('"'))
            ReadQuoteRun();
        else
            m_field += c;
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
        m_field += c;
        m_fieldStart = false;
    }

    void EndField()
    {
        m_fields << m_field;
        m_field.clear();
        m_fieldStart = true;
    }

    // Keeps the record unless every field is blank.
    void EndRecord()
    {
        EndField();
        m_quoted = false;
        for (const QString& field : m_fields) {
            if (!field.trimmed().isEmpty()) {
                m_records.push_back(m_fields);
                break;
            }
        }
        m_fields.clear();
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
