/*
 * Packs records into one shared text plus index vectors, and cuts a record's fields out again on
 * request. Append adds one entry per record to three vectors that must stay the same length.
 */
#include "exchange/ImportRecords.h"

ImportRecords::ImportRecords(std::initializer_list<QStringList> records)
{
    std::size_t line = 1;
    for (const QStringList& fields : records)
        Append(fields, line++);
}

bool ImportRecords::Append(const QStringList& fields, std::size_t line)
{
    qsizetype length = 0;
    for (const QString& field : fields)
        length += field.size();
    // Checked before anything is stored; it also guarantees that the field ends below fit in 32
    // bits.
    if (length > kMaxRecordChars)
        return false;
    const qsizetype start = m_text.size();
    m_recordStarts.push_back(start);
    m_firstFields.push_back(m_fieldEnds.size());
    m_lines.push_back(line);
    for (const QString& field : fields) {
        m_text += field;
        // Fields "ab", "" and "c" add "abc" to the text and the ends 2, 2, 3; two equal ends mark
        // an empty field.
        m_fieldEnds.push_back(std::uint32_t(m_text.size() - start));
    }
    return true;
}

QStringList ImportRecords::operator[](std::size_t record) const
{
    const std::size_t first = m_firstFields[record];
    // The last record has no successor, so its fields run to the end of m_fieldEnds. The record
    // index itself is not checked.
    const std::size_t last = record + 1 < m_firstFields.size() ? m_firstFields[record + 1] : m_fieldEnds.size();
    const qsizetype start = m_recordStarts[record];
    QStringList fields;
    fields.reserve(qsizetype(last - first));
    std::uint32_t from = 0;
    for (std::size_t i = first; i < last; ++i) {
        fields.append(m_text.mid(start + qsizetype(from), qsizetype(m_fieldEnds[i] - from)));
        from = m_fieldEnds[i];
    }
    return fields;
}
