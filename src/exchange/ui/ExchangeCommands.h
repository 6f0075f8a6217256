#pragma once

#include "exchange/ExportTexts.h"
#include "exchange/ui/ExchangeImports.h"
#include "shell/CommandSet.h"

#include <QByteArray>
#include <QString>

#include <functional>

class ClassWindow;
struct ExportClass;

// The File > Import commands of the class in front (ExchangeImports) and its File > Export
// commands: the grade summary, assignment categories, the roster, the handheld student
// list and assignments, mailing labels, the partner service's class and student summaries
// and the daily attendance. Each asks for a
// file under the export's default name and writes it whole or not at all; a failed write
// is reported. Save Summary As Web Page writes the same summary as a web page.
class ExchangeCommands : public CommandSet
{
public:
    explicit ExchangeCommands(ClassWindow& frame);

    // The texts of a failed write.
    static QString WriteFailureText(const QString& path, const QString& reason);

private:
    void OnExportSummary();
    void OnFileSaveSummaryAsWebPage();
    void OnExportAssignmentCategory();
    void OnExportHandheldAssignments();
    void OnExportOxlaneStudentSummary();
    void OnExportDailyAttendance();

    // Asks for the file under its default name and filter, then writes what `bytes` makes
    // of the class; a cancelled dialog writes nothing. `suffix` is added to a name typed
    // without one.
    void SaveExport(const QString& defaultName, const QString& filter, const std::function<QByteArray()>& bytes,
        const QString& suffix = QStringLiteral("csv"));
    // The summary after the names-or-numbers dialog, whose choice is taken however it is
    // closed (it has no Cancel).
    void SaveSummary(QString (*name)(const ExportClass&), const QString& filter,
        QByteArray (*bytes)(const ExportClass&, StudentField), const QString& suffix);
    ExportClass Class() const;
    // The class for an export that writes grades: every subject calculated first as a
    // report calculates it (ReportGrades), what the calculation finds told through the
    // prompt, so that the file holds the grades of now.
    ExportClass GradedClass() const;
    // The cell in front in the grid, 0 without one.
    int CurrentCell() const;

    ClassWindow& m_frame;
    ExchangeImports m_imports;
};
