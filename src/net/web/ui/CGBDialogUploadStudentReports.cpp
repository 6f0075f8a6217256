#include "net/web/ui/CGBDialogUploadStudentReports.h"

#include "widgets/DialogForm.h"

CGBDialogUploadStudentReports::CGBDialogUploadStudentReports(
    const CGDoc& doc, const std::vector<bool>& offered, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Upload Subject Report"));
    DialogForm form(this);
    form.Text(QStringLiteral("Upload the following report."));
    m_kind = std::make_unique<ChoiceButtons>(this, form.Layout(),
        QStringList{QStringLiteral("Subject Report"), QStringLiteral("Missing Assignments"),
                    QStringLiteral("Deficiency Report"), QStringLiteral("Proficiency Report")},
        QList<int>{1125, 1129, 1127, 1128});
    m_kind->Offer(offered);
    m_rows = std::make_unique<WebRecipientRows>(this, form.Layout(), QStringLiteral("Upload Report"), doc);
    form.Finish();
}
