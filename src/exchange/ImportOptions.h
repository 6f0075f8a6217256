#pragma once

#include "document/AssignmentInfo.h"

#include <QStringList>

#include <functional>
#include <optional>

// What the teacher chose for an import besides the file: the subject and category that
// score imports fill, the district class numbers to take, and the Assignment Information
// dialog's values for the column that a classroom-response import adds.
struct ImportOptions {
    int subject = -1;  // 0-based, named by the caller; -1 names none
    int category = 0;  // 1-based category of the subject
    QStringList classNumbers;
    // The dialog's values; without them the import takes the values it would show.
    std::optional<AssignmentInfo> info;
    // Shows the column names a student-information file holds that the import does not
    // know; true to import the other columns. Without it the prompt asks.
    std::function<bool(const QStringList&)> acceptUnknownColumns;
};
