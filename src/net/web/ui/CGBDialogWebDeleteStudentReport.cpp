#include "net/web/ui/CGBDialogWebDeleteStudentReport.h"

#include "net/web/ui/CGBDialogWebDelete.h"
#include "widgets/DialogForm.h"
#include "widgets/PlainText.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

CGBDialogWebDeleteStudentReport::CGBDialogWebDeleteStudentReport(const CGDoc& doc, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Delete Web Report"));
    DialogForm form(this);
    form.Text(QStringLiteral("Delete the following report."));
    m_kind = std::make_unique<ChoiceButtons>(this, form.Layout(),
        QStringList{QStringLiteral("Student Report"), QStringLiteral("Missing Assignments"),
                    QStringLiteral("Deficiency Report"), QStringLiteral("Proficiency Report")},
        QList<int>{1125, 1129, 1127, 1128});
    auto* heading = PlainText::Heading(QStringLiteral("Delete Report"));
    heading->setObjectName(QStringLiteral("1123"));
    m_rows = std::make_unique<WebCheckRows>(
        this, QStringLiteral("Student"), heading, CGBDialogWebDelete::StudentNames(doc), true);
    form.Layout()->addWidget(m_rows->Area(), 1);
    form.Finish();
}
