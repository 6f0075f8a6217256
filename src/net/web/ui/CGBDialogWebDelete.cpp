/*
 * Shows one check box row per student under the command's caption and returns the checked state by
 * row. The delete dialog for subject reports takes its student names from here too.
 */
#include "net/web/ui/CGBDialogWebDelete.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "widgets/DialogForm.h"
#include "widgets/PlainText.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

CGBDialogWebDelete::CGBDialogWebDelete(const QString& caption, const CGDoc& doc, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Delete From Web"));
    DialogForm form(this);
    form.Shown(1028, caption);
    auto* heading = PlainText::Heading(QStringLiteral("Delete Report"));
    heading->setObjectName(QStringLiteral("1123"));
    m_rows = std::make_unique<WebCheckRows>(this, QStringLiteral("Student"), heading, StudentNames(doc), true);
    form.Layout()->addWidget(m_rows->Area(), 1);
    form.Finish();
}

QStringList CGBDialogWebDelete::StudentNames(const CGDoc& doc)
{
    QStringList names;
    // An empty row gives a null text and a student without a name an empty one that is not null,
    // so the two stay distinct. No row is left out, which keeps positions equal to the class's.
    for (const CGBStudentRecord* student : doc.m_students)
        names << (!student ? QString() : student->GetName().isNull() ? QStringLiteral("") : student->NameUnmarked());
    return names;
}
