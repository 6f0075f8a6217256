#pragma once

#include <QJsonObject>

class CGDoc;

// The stored content of a class as readable JSON: the class texts and switches, the
// subjects with their categories, columns and score cells, and the students.
class ClassJson
{
public:
    static QJsonObject ToJson(const CGDoc& doc);
};
