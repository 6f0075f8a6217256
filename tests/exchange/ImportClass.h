#pragma once

#include "document/CGDoc.h"
#include "exchange/ImportChange.h"
#include "exchange/ImportReader.h"
#include "model/CGBStudentRecord.h"
#include "support/ClassBuilder.h"

#include <QString>

#include <gtest/gtest.h>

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

// The records of a file of each format, read as the imports read it; the file must be sound.
inline ImportRecords Read(const QByteArray& bytes, ImportReader::Format format)
{
    ImportReader::File file = ImportReader::Read(bytes, format);
    EXPECT_EQ(file.error, QString());
    return std::move(file.records);
}
inline ImportRecords Csv(const QByteArray& bytes) { return Read(bytes, ImportReader::Format::Csv); }
inline ImportRecords Tabs(const QByteArray& bytes) { return Read(bytes, ImportReader::Format::Tabs); }
inline ImportRecords Lines(const QByteArray& bytes) { return Read(bytes, ImportReader::Format::Lines); }

inline const CGBStudentRecord& Row(const CGDoc& doc, int row)
{
    return *doc.m_students[std::size_t(row)];
}

// Plans the import and applies what it planned; false when it stopped.
template <typename Plan>
bool PlanAndApply(CGDoc& doc, Plan plan)
{
    const std::optional<ImportChange> change = plan(doc);
    if (change)
        change->Apply(doc);
    return change.has_value();
}
