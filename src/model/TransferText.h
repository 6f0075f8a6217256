#pragma once

#include <QString>

#include <cstdint>

// The clipboard transfer text of students, score rows and assignments: every field is
// followed by a tab, and every record (a student, a category row of scores) is ended by
// the character 11. There are no line breaks.
namespace TransferText {

constexpr QChar kFieldEnd = QChar(9);
constexpr QChar kRecordEnd = QChar(11);

void AppendField(QString& out, const QString& field);
void AppendNumber(QString& out, int value);          // "%d"
void AppendOneDecimal(QString& out, float value);   // "%.1f"

// The text from the position up to the next tab; the position moves past that tab, or to
// the end of the text when no tab follows. At the end of the text the field is empty.
QString ReadField(const QString& text, int& position);
// Reads the next field into the value, numbers as TextToDouble reads them and narrowed
// with saturation. False, leaving the value alone, when the text has no field left.
bool ReadInto(const QString& text, int& position, QString& value);
bool ReadInto(const QString& text, int& position, std::int16_t& value);
bool ReadInto(const QString& text, int& position, std::int32_t& value);
bool ReadInto(const QString& text, int& position, std::uint8_t& value);
bool ReadInto(const QString& text, int& position, float& value);
// Moves the position past the next record end, or to the end of the text.
void SkipRecordEnd(const QString& text, int& position);

} // namespace TransferText
