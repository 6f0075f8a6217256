#pragma once

#include "net/web/ui/WebRecipientRows.h"
#include "widgets/ChoiceButtons.h"

#include <QDialog>

#include <memory>

class CGDoc;

// "Upload Subject Report": the kind of subject report to upload (subject, missing
// assignments, deficiency, proficiency; a kind the program does not have is disabled)
// and its students.
class CGBDialogUploadStudentReports : public QDialog
{
    Q_OBJECT
public:
    CGBDialogUploadStudentReports(const CGDoc& doc, const std::vector<bool>& offered, QWidget* parent = nullptr);

    int ReportKind() const { return m_kind->Choice(); }
    const WebRecipientRows& Rows() const { return *m_rows; }

private:
    std::unique_ptr<ChoiceButtons> m_kind;
    std::unique_ptr<WebRecipientRows> m_rows;
};
