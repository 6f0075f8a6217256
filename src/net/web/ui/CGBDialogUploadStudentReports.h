#pragma once

#include "net/web/ui/SubjectReportButtons.h"
#include "net/web/ui/WebRecipientRows.h"

#include <QDialog>

#include <memory>
#include <vector>

class CGDoc;

// "Upload Subject Report": the kind of subject report to upload, one of those offered (a
// button whose kind is not offered is disabled), and its students.
class CGBDialogUploadStudentReports : public QDialog
{
    Q_OBJECT
public:
    CGBDialogUploadStudentReports(
        CGDoc& doc, const std::vector<const ReportKind*>& offered, QWidget* parent = nullptr);

    const ReportKind* Kind() const { return m_kind->Chosen(); }
    const WebRecipientRows& Rows() const { return *m_rows; }

private:
    std::unique_ptr<SubjectReportButtons> m_kind;
    std::unique_ptr<WebRecipientRows> m_rows;
};
