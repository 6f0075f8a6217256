#pragma once

#include "net/web/ui/SubjectReportButtons.h"
#include "net/web/ui/WebCheckRows.h"

#include <QDialog>

#include <memory>
#include <vector>

class CGDoc;

// "Delete Web Report": the kind of student report to take off the web service, one of those
// offered, and its students, every one checked.
class CGBDialogWebDeleteStudentReport : public QDialog
{
    Q_OBJECT
public:
    CGBDialogWebDeleteStudentReport(
        const CGDoc& doc, const std::vector<const ReportKind*>& offered, QWidget* parent = nullptr);

    const ReportKind* Kind() const { return m_kind->Chosen(); }
    std::vector<bool> Selected() const { return m_rows->Checked(); }

private:
    std::unique_ptr<SubjectReportButtons> m_kind;
    std::unique_ptr<WebCheckRows> m_rows;
};
