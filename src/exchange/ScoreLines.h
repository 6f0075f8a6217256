#pragma once

#include "exchange/ImportRecords.h"
#include "exchange/StudentMatcher.h"

#include <QStringList>

#include <optional>
#include <vector>

class CGBCategory;
struct ExportClass;
class ImportPrompt;
struct ImportOptions;

// What the score imports share: the category they fill, the column where new scores go,
// and the values of a line.
class ScoreLines
{
public:
    static constexpr int kMaxColumns = 32767;

    struct Target {
        int subject = 0; // 0-based index in the class's subjects
        const CGBCategory* category = nullptr;
    };
    // The category of the subject the options name; nothing when the class has no such
    // subject or category.
    static std::optional<Target> Find(const ExportClass& cls, const ImportOptions& options);

    // The first column after the last one with any ID, maximum points or score: the first
    // column that nothing has been entered in, never a column already scored.
    static int FirstFreeColumn(const CGBCategory& category);
    // Matches the student lines from line `from` on by their field `keyField`; nothing when
    // some line named no student or several and the teacher chose not to go on.
    static std::optional<StudentMatcher::Matches> MatchLines(const ExportClass& cls,
        const ImportRecords& records, std::size_t from, qsizetype keyField);
    // True when width columns from the first one fit in a category; false after a message.
    static bool Fits(const ImportPrompt& prompt, int first, int width);

    // The values after a line's first one, without the empty ones at the end (a line that
    // ends in a comma adds no value).
    static QStringList Values(const QStringList& fields);
    // The values cut or filled with empty ones to the width.
    static QStringList Fit(QStringList values, int width);
};
