/*
 * Joins the report buttons and the student rows in one form, from which the caller reads the
 * chosen kind and the recipients.
 */
#include "net/web/ui/CGBDialogUploadStudentReports.h"

#include "document/CGDoc.h"
#include "widgets/DialogForm.h"

CGBDialogUploadStudentReports::CGBDialogUploadStudentReports(
    CGDoc& doc, const std::vector<const ReportKind*>& offered, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Upload Subject Report"));
    DialogForm form(this);
    form.Text(QStringLiteral("Upload the following report."));
    // The member pointer selects the upload wording of each choice's label.
    m_kind = std::make_unique<SubjectReportButtons>(
        this, form.Layout(), offered, doc.m_standardsBased, &ReportKind::Choice::uploadLabel);
    m_rows = std::make_unique<WebRecipientRows>(this, form.Layout(), QStringLiteral("Upload Report"), doc);
    form.Finish();
}
