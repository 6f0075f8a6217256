/*
 * Lets the user edit the teacher and school names, starting from the given ones. Nothing is saved
 * here: the caller takes Names once the dialog is accepted, exactly as typed.
 */
#include "shell/CGBDialogTeacherNames.h"

#include "widgets/DialogButtons.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CGBDialogTeacherNames::CGBDialogTeacherNames(const TeacherNames& names, QWidget* parent)
    : QDialog(parent)
    , m_teacher(new QLineEdit(names.teacher, this))
    , m_school(new QLineEdit(names.school, this))
{
    setWindowTitle(QStringLiteral("Teacher and School"));
    m_teacher->setObjectName(QStringLiteral("TeacherName"));
    m_school->setObjectName(QStringLiteral("SchoolName"));
    m_teacher->setMinimumWidth(m_teacher->fontMetrics().averageCharWidth() * 40);
    auto* fields = new QFormLayout;
    // QFormLayout makes each label the buddy of its edit, so Alt+T and Alt+S move the focus there.
    fields->addRow(QStringLiteral("&Teacher Name"), m_teacher);
    fields->addRow(QStringLiteral("&School Name"), m_school);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(DialogButtons::OkCancel(this));
}

TeacherNames CGBDialogTeacherNames::Names() const
{
    // The order must match TeacherNames; two swapped strings would still compile.
    return {m_teacher->text(), m_school->text()};
}
