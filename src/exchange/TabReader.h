#pragma once

#include <QByteArray>
#include <QStringList>

#include <vector>

// The reader of the district's student file: one student per line, fields separated by
// tabs. Each line is split at every tab, so an empty field keeps the place of the fields
// after it; a field the line lacks reads as empty (QStringList::value). The text is
// decoded as ImportText says. A blank line is no record.
class TabReader
{
public:
    static std::vector<QStringList> Read(const QByteArray& bytes);
};
