/*
 * Collects the basic data of a class as plain text. The constructor fills the edits from the form,
 * Form gathers them again, and accept lets the dialog close only when SetupChecks::ClassData finds
 * nothing to report. Counts stay text here, so what was typed reaches the check unchanged.
 */
#include "setup/ui/CGBOpenDialog.h"

#include "platform/AppState.h"
#include "setup/SetupChecks.h"
#include "setup/SetupMessages.h"
#include "setup/ui/SetupButtons.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

// Each edit's number becomes its object name. Class, term and phone also get a length limit, set
// before their text, so a longer stored value is cut to it.
CGBOpenDialog::CGBOpenDialog(const ClassDataForm& form, QWidget* parent)
    : QDialog(parent)
    , m_class(SetupButtons::Edit(*this, 1012, SetupChecks::kClassTextChars))
    , m_term(SetupButtons::Edit(*this, 1014, SetupChecks::kClassTextChars))
    , m_phone(SetupButtons::Edit(*this, 1015, SetupChecks::kClassTextChars))
    , m_students(SetupButtons::Edit(*this, 1017))
    , m_subjects(SetupButtons::Edit(*this, 1114))
    , m_email(SetupButtons::Edit(*this, 1016))
    , m_teacher(SetupButtons::Edit(*this, 1018))
    , m_school(SetupButtons::Edit(*this, 1019))
{
    setWindowTitle(QStringLiteral("Class Setup Wizard"));
    m_class->setText(form.className);
    m_term->setText(form.term);
    m_phone->setText(form.phone);
    m_students->setText(form.students);
    m_subjects->setText(form.subjects);
    m_email->setText(form.email);
    m_teacher->setText(form.teacher);
    m_school->setText(form.school);
    // Two characters beyond the limit leave room for the edit's frame around a full-length name.
    m_class->setMinimumWidth(m_class->fontMetrics().averageCharWidth() * (SetupChecks::kClassTextChars + 2));
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Class"), m_class);
    fields->addRow(QStringLiteral("Term"), m_term);
    fields->addRow(QStringLiteral("Contact Phone Number"), m_phone);
    fields->addRow(QStringLiteral("Number of Students"), m_students);
    fields->addRow(QStringLiteral("Number of Subjects"), m_subjects);
    fields->addRow(QStringLiteral("Contact Email"), m_email);
    fields->addRow(QStringLiteral("Teacher Name"), m_teacher);
    fields->addRow(QStringLiteral("School Name"), m_school);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    SetupButtons::Add(*this, *layout, QStringLiteral("&NEXT >>"), QStringLiteral("&CANCEL"));
}

ClassDataForm CGBOpenDialog::Form() const
{
    // Filled by position, so the order must follow ClassDataForm: e-mail comes before the two
    // counts here, unlike in the layout.
    return {m_class->text(), m_term->text(), m_phone->text(), m_email->text(), m_students->text(), m_subjects->text(),
        m_teacher->text(), m_school->text()};
}

void CGBOpenDialog::accept()
{
    // A non-empty reason is shown and the base accept is skipped, so the dialog stays open with
    // the entries intact.
    if (const QString why = SetupChecks::ClassData(Form()); !why.isEmpty()) {
        SetupMessages::Tell(AppState::Global().prompt, why);
        return;
    }
    QDialog::accept();
}
