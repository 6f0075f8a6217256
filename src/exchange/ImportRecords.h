#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <vector>

// The records of an import file, each the list of its fields and the file line it starts
// on. The fields of every record are kept end to end in one text with their lengths, so
// that a file of many short fields takes a small multiple of its own size; a record is
// handed out as a QStringList made when asked for.
class ImportRecords
{
public:
    // The most characters one record may hold.
    static constexpr qsizetype kMaxRecordChars = qsizetype(UINT32_MAX);

    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = QStringList;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = QStringList;

        const_iterator(const ImportRecords& records, std::size_t at) : m_records(&records), m_at(at) {}
        QStringList operator*() const { return (*m_records)[m_at]; }
        const_iterator& operator++()
        {
            ++m_at;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return m_at == other.m_at; }

    private:
        const ImportRecords* m_records;
        std::size_t m_at;
    };

    ImportRecords() = default;
    // Records numbered from line 1, one line each.
    ImportRecords(std::initializer_list<QStringList> records);

    // Adds a record starting on the 1-based line; false, adding nothing, when it holds
    // more than kMaxRecordChars characters.
    bool Append(const QStringList& fields, std::size_t line);

    std::size_t size() const { return m_lines.size(); }
    bool empty() const { return m_lines.empty(); }
    QStringList operator[](std::size_t record) const;
    QStringList front() const { return (*this)[0]; }
    const_iterator begin() const { return {*this, 0}; }
    const_iterator end() const { return {*this, size()}; }
    // The 1-based line of the file the record starts on.
    std::size_t Line(std::size_t record) const { return m_lines[record]; }

    std::vector<QStringList> ToVector() const { return {begin(), end()}; }

private:
    QString m_text;
    std::vector<std::uint32_t> m_fieldEnds;  // each field's end, from its record's start
    std::vector<qsizetype> m_recordStarts;   // where each record's text starts
    std::vector<std::size_t> m_firstFields;  // each record's first entry in m_fieldEnds
    std::vector<std::size_t> m_lines;
};
