#pragma once

#include "document/AssignmentInfo.h"
#include "exchange/ImportChange.h"
#include "exchange/ImportReader.h"
#include "exchange/ScoreImport.h"
#include "shell/CommandSet.h"

#include <optional>
#include <vector>

class ClassWindow;
class CGBSubject;
struct ImportOptions;

// The File > Import commands of the class in front: student names, student information,
// the partner service's roster, the district's student file, a classroom-response lesson
// or results file and spreadsheet scores. Each asks what it needs (subject, category,
// file, class numbers, the new column's Assignment Information), then has the whole file
// checked before the class changes; what could not be placed is shown and asked about
// first. The grid then shows the changed class.
class ExchangeImports
{
public:
    explicit ExchangeImports(ClassWindow& frame);

    // The rows of the exchange command set for the imports.
    std::vector<CommandSet::Row> Rows();

    // The texts of a file that could not be read.
    static QString ReadFailureText(const QString& path, const QString& reason);

private:
    void OnImportStudentNames();
    void OnImportStudentInformation();
    void OnImportPartnerRoster();
    void OnImportDistrictStudents();
    void OnImportLesson();
    void OnImportVottaro();
    void OnImportScores(ScoreImport::Mode mode);

    // The records of the file the teacher opens; nothing when the dialog is cancelled or the
    // file cannot be read or is refused (which is said).
    std::optional<ImportRecords> OpenFile(const QString& filter, ImportReader::Format format) const;
    // The 0-based subject chosen; -1 when the dialog is cancelled.
    int ChooseSubject() const;
    // Chooses a category of the subject into options.category; false when cancelled.
    bool ChooseCategory(const CGBSubject& subject, ImportOptions& options) const;
    // The category of the subject the class shows, which the options then name.
    bool ChooseShownCategory(ImportOptions& options) const;
    // The Assignment Information dialog over the values the import would use; its values
    // however it is closed.
    AssignmentInfo EditInfo(const AssignmentInfo& info) const;
    // Applies a planned change and shows the class as it now is.
    void Apply(const ImportPlan& change);

    ClassWindow& m_frame;
};
