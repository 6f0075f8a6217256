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
// doubling the quotes inside them: a lone double quote inside a quoted field is kept, and
// so is the last quote of a field that ends in quotes which the standard cannot close.
class CsvReader
{
public:
    static std::vector<QStringList> Read(const QByteArray& bytes);
};
