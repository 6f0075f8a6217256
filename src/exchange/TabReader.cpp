#include "exchange/TabReader.h"

#include "exchange/ImportText.h"

std::vector<QStringList> TabReader::Read(const QByteArray& bytes)
{
    std::vector<QStringList> records;
    for (const QString& line : ImportText::Lines(bytes)) {
        if (!line.trimmed().isEmpty())
            records.push_back(line.split(QLatin1Char('\t')));
    }
    return records;
}
