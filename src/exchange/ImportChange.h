#pragma once

#include "document/AssignmentInfo.h"
#include "exchange/ImportRecords.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class CGDoc;

// What an import will do to a class, worked out and checked whole before anything is
// changed. Apply makes every change at once and marks the class modified; it is given the
// class the change was planned for, unchanged since.
class ImportChange
{
public:
    // New values of one student row; a field without a value keeps what the row has.
    struct StudentEdit {
        int row = 0;
        std::optional<QString> id;
        std::optional<QString> name;
        std::optional<QString> phone;
        std::optional<QString> yearInSchool;
        std::optional<QString> parentName;
        std::optional<QString> address;
        std::optional<QString> email;
        std::optional<QString> email2;
    };

    // Scores and headings written into consecutive columns of one category from a first
    // column on; the category grows to `columns` columns first when it has fewer.
    struct ScoreColumns {
        int subject = 0;  // 0-based
        int category = 1; // 1-based
        int firstColumn = 0;
        int columns = 0;
        QStringList ids;
        QStringList maxima;
        std::vector<std::pair<int, QStringList>> rowScores; // student row, scores
        // The Assignment Information dialog's values for the first column.
        std::optional<AssignmentInfo> info;
        bool showPoints = false; // the category switches to showing points
    };

    std::optional<QString> className;
    std::optional<QString> sectionId;
    std::optional<QString> period;
    std::optional<QString> termName;
    int appendStudents = 0;
    std::vector<StudentEdit> students;
    std::optional<ScoreColumns> scores;

    void Apply(CGDoc& doc) const;

private:
    static void ApplyScores(CGDoc& doc, const ScoreColumns& scores);
};

// What an import plans: the change, or nothing when it stopped at a message or a question.
using ImportPlan = std::optional<ImportChange>;
