/*
 * Joins the buttons for the report to delete with a list of the students, so that one dialog
 * answers both what to take off and for whom.
 */
#include "net/web/ui/CGBDialogWebDeleteStudentReport.h"

#include "document/CGDoc.h"
#include "net/web/ui/CGBDialogWebDelete.h"
#include "widgets/DialogForm.h"
#include "widgets/PlainText.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

CGBDialogWebDeleteStudentReport::CGBDialogWebDeleteStudentReport(
    const CGDoc& doc, const std::vector<const ReportKind*>& offered, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Delete Web Report"));
    DialogForm form(this);
    form.Text(QStringLiteral("Delete the following report."));
    // The same buttons as for uploading, but with each choice's delete wording.
    m_kind = std::make_unique<SubjectReportButtons>(
        this, form.Layout(), offered, doc.m_standardsBased, &ReportKind::Choice::deleteLabel);
    auto* heading = PlainText::Heading(QStringLiteral("Delete Report"));
    heading->setObjectName(QStringLiteral("1123"));
    // The names come from the other delete dialog, which keeps a place for empty rows, so the
    // checks line up with the class's students.
    m_rows = std::make_unique<WebCheckRows>(
        this, QStringLiteral("Student"), heading, CGBDialogWebDelete::StudentNames(doc), true);
    form.Layout()->addWidget(m_rows->Area(), 1);
    form.Finish();
}
