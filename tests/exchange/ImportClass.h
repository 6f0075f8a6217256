#pragma once

#include "document/CGDoc.h"
#include "exchange/ImportChange.h"
#include "model/CGBStudentRecord.h"
#include "support/ClassBuilder.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

// A class for the import tests: one row per (name, ID number) pair, an empty pair giving
// an empty row, and one category of two assignments without scores.
inline std::unique_ptr<CGDoc> ImportClass(const std::vector<std::pair<QString, QString>>& rows)
{
    auto doc = ClassBuilder().Students(int(rows.size())).Categories(1).Assignments(2).NoScores().Build();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        CGBStudentRecord& student = *doc->m_students[i];
        student.m_name = rows[i].first;
        student.m_nameLength = std::int16_t(rows[i].first.size());
        student.m_idNumber = rows[i].second;
    }
    return doc;
}

inline const CGBStudentRecord& Row(const CGDoc& doc, int row)
{
    return *doc.m_students[std::size_t(row)];
}

// Plans the import and applies what it planned; false when it stopped.
template <typename Plan>
bool PlanAndApply(CGDoc& doc, Plan plan)
{
    const std::optional<ImportChange> change = plan(std::as_const(doc));
    if (change)
        change->Apply(doc);
    return change.has_value();
}
