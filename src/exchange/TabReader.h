#pragma once

#include <QStringList>
#include <QStringView>

// Splits a line of the district's student file, which holds one student per line with
// fields separated by tabs. The line is split at every tab, so an empty field keeps the
// place of the fields after it; a field the line lacks reads as empty (QStringList::value).
class TabReader
{
public:
    // The fields of a line without its line end, at most maxFields of them; false when
    // the line holds more.
    static bool Split(QStringView line, qsizetype maxFields, QStringList& fields);
};
