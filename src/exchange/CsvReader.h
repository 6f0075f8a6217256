#pragma once

#include <QByteArray>
#include <QStringList>

#include <vector>

// The reader of comma-separated files as spreadsheets write them (RFC 4180): fields are
// separated by commas; a field enclosed in double quotes may hold commas, line breaks and
// doubled double quotes, which stand for one; records end with CR LF or LF. The text is
// decoded as ImportText says. A blank line is no record.
//
// Quoting is read leniently, since the program's own exports quote fields without
// doubling the quotes inside them: a double quote that is neither doubled nor followed by
// a comma or a line end is kept as a character of the field.
class CsvReader
{
public:
    static std::vector<QStringList> Read(const QByteArray& bytes);
};
