#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>

// The date forms of attendance marks and day columns. A mark's long date ("January 05,
// 2009", the form of FormatLongDate) is the key by which every grid, summary and report
// finds it; its short date is "%m/%d/%y" ("01/05/09").

// Local midnight of the day that a mark's long date names. The year is the last four
// characters, the day the two characters before the first comma, the month the first four
// characters compared exactly ("Janu", "Febr", ..., "May " with its blank). Empty when the
// month is not recognised, the year lies outside 1900 to 3000 or the day does not exist.
std::optional<std::int64_t> ParseMarkDate(const QString& longDate);

// "%m/%d/%y" of the local date of the time, or of the date; empty for an invalid date.
QString FormatShortDate(std::int64_t secondsSince1970);
QString FormatShortDate(const QDate& date);
