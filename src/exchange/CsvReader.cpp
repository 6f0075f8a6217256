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
    QChar Next() const { return m_at + 1 < m_text.size() ? m_text[m_at + 1] : QChar(); }

    // A quote that closes its field: the next character ends the field or the line.
    bool ClosesField() const
    {
        const QChar next = Next();
        return next.isNull() || next == QLatin1Char(',') || next == QLatin1Char('\r') || next == QLatin1Char('\n');
    }

    void ReadQuoted()
    {
        const QChar c = m_text[m_at];
        if (c != QLatin1Char('"')) {
            m_field += c;
            return;
        }
        if (Next() == QLatin1Char('"')) {
            m_field += c;
            ++m_at;
            return;
        }
        if (ClosesField()) {
            m_quoted = false;
            return;
        }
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
