/*
 * Appends a line's tab-separated fields to the caller's list; fields already in it count towards
 * the limit.
 */
#include "exchange/TabReader.h"

bool TabReader::Split(QStringView line, qsizetype maxFields, QStringList& fields)
{
    for (const QStringView field : line.tokenize(QLatin1Char('\t'))) {
        if (fields.size() == maxFields)
            return false;
        fields.append(field.toString());
    }
    return true;
}
