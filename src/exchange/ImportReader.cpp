/*
 * Turns a device's bytes into checked records. A Reading object takes the file line by line,
 * splits each line by format, and collects fields in m_fields until EndRecord checks them and
 * stores them. The first error text set in m_file stops the loop, and the records gathered so far
 * are then thrown away.
 */
#include "exchange/ImportReader.h"

#include "document/RosterRows.h"
#include "exchange/CsvReader.h"
#include "exchange/ImportLines.h"
#include "exchange/ImportPrompt.h"
#include "exchange/ImportText.h"
#include "exchange/ScoreLines.h"
#include "exchange/TabReader.h"
#include "platform/AnsiCodec.h"

#include <QBuffer>

#include <algorithm>

namespace {

constexpr std::size_t kHeadingLines = 8;
const QString kNothingImported = QStringLiteral(" Nothing was imported.");

QStringView WithoutLineEnd(QStringView line)
{
    // The line feed has to go first: for "a\r\n" the carriage return is only at the end once the
    // line feed is cut.
    if (line.endsWith(QLatin1Char('\n')))
        line.chop(1);
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    return line;
}

bool IsBlank(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

QString LineText(std::size_t line)
{
    return QStringLiteral("line %1 of the file").arg(line);
}

// Reads one file: the lines come in turn, each record goes into the file's records once
// complete and checked.
class Reading
{
public:
    explicit Reading(ImportReader::Format format) : m_format(format), m_csv(ImportReader::kMaxFields) {}

    ImportReader::File Read(QIODevice& device)
    {
        // This test reads ahead through the device and seeks back to the start, so it must come
        // before the first line is taken.
        const bool utf8 = ImportText::IsUtf8(device);
        ImportLines lines(device);
        std::size_t line = 0;
        while (m_file.error.isEmpty() && !lines.AtEnd()) {
            ++line;
            AddLine(ImportText::Decode(lines.Next(), utf8, line == 1), line);
        }
        // Only the end of the file shows that a quote was never closed, since a quoted value may
        // run over many lines. The message names the line where the quote was opened.
        if (m_file.error.isEmpty() && m_csv.InQuotes())
            m_file.error = QStringLiteral("A quote opened on %1 is not closed.").arg(LineText(m_quoteLine))
                + kNothingImported;
        // Records stored before the fault are dropped, so a caller never gets an error together
        // with part of a file.
        if (!m_file.error.isEmpty())
            m_file.records = ImportRecords();
        // Moves the result out of the member, so a Reading object serves for one file only.
        return std::move(m_file);
    }

private:
    void AddLine(const QString& text, std::size_t line)
    {
        if (m_fields.isEmpty() && !m_csv.InQuotes())
            m_recordLine = line;
        switch (m_format) {
        case ImportReader::Format::Lines:
            m_fields.append(WithoutLineEnd(text).toString());
            EndRecord();
            return;
        case ImportReader::Format::Tabs:
            // Returning with fields left in m_fields is harmless, because the error that is set
            // ends the loop in Read.
            if (!TabReader::Split(WithoutLineEnd(text), ImportReader::kMaxFields, m_fields))
                return TooManyFields();
            EndRecord();
            return;
        case ImportReader::Format::Csv: {
            // The quote state is taken before the line is added, so that a change from closed to
            // open marks this line as the one to name.
            const bool quoted = m_csv.InQuotes();
            const bool ended = m_csv.AddLine(text, m_fields);
            if (!quoted && m_csv.InQuotes())
                m_quoteLine = line;
            if (m_csv.Malformed())
                return MalformedQuote(line);
            if (m_csv.Overflowed())
                return TooManyFields();
            if (ended)
                EndRecord();
            return;
        }
        }
    }

    void TooManyFields()
    {
        m_file.error = QStringLiteral("Line %1 of the file holds more than %2 values.").arg(m_recordLine).arg(ImportReader::kMaxFields)
            + kNothingImported;
    }

    void MalformedQuote(std::size_t line)
    {
        m_file.error = QStringLiteral("A quote inside a quoted value on %1 is neither doubled nor the end of the value.")
                           .arg(LineText(line))
            + kNothingImported;
    }

    void EndRecord()
    {
        // Empties m_fields before any of the returns below, so that the next line starts a new
        // record even when this one is skipped.
        const QStringList fields = std::exchange(m_fields, QStringList());
        if (std::all_of(fields.begin(), fields.end(), IsBlank))
            return;
        // Stands after the blank test, so blank records do not use up the limit. Equality is
        // enough because records are added one at a time.
        if (m_file.records.size() == ImportReader::kMaxRecords) {
            m_file.error = ImportPrompt::TooManyStudents(RosterRows::kMaxStudents);
            return;
        }
        for (const QString& field : fields) {
            if (const QString why = AnsiCodec::Refusal(field, LineText(m_recordLine)); !why.isEmpty()) {
                m_file.error = why + kNothingImported;
                return;
            }
        }
        if (!m_file.records.Append(fields, m_recordLine))
            m_file.error = QStringLiteral("The record on %1 is too long to import.").arg(LineText(m_recordLine))
                + kNothingImported;
    }

    ImportReader::Format m_format;
    CsvReader m_csv;
    ImportReader::File m_file;
    QStringList m_fields;
    std::size_t m_recordLine = 0;
    std::size_t m_quoteLine = 0;
};

} // namespace

const std::size_t ImportReader::kMaxRecords = std::size_t(RosterRows::kMaxStudents) + kHeadingLines;
const qsizetype ImportReader::kMaxFields = qsizetype(ScoreLines::kMaxColumns) + 1;

ImportReader::File ImportReader::Read(QIODevice& device, Format format)
{
    return Reading(format).Read(device);
}

ImportReader::File ImportReader::Read(const QByteArray& bytes, Format format)
{
    QBuffer buffer;
    // The data must be set before the buffer is opened, as QBuffer ignores setData while it is
    // open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return Read(buffer, format);
}
