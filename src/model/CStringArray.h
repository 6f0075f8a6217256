#pragma once

#include "platform/ArchiveObject.h"

#include <QStringList>

// A list of texts stored as a record of its own: a student's average texts of the earlier
// grading periods of one subject travel in the class file as one such record each.
class CStringArray : public ArchiveObject
{
public:
    const char* ClassName() const override { return "CStringArray"; }
    void Serialize(Archive& ar) override;

    QStringList m_strings;
};
