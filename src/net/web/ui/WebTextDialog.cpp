/*
 * Shows one labelled text and returns it trimmed.
 */
#include "net/web/ui/WebTextDialog.h"

#include "widgets/DialogForm.h"

#include <QLineEdit>

WebTextDialog::WebTextDialog(
    const QString& title, const QString& label, const QString& text, bool readOnly, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    DialogForm form(this);
    m_edit = form.Edit(label, 1028, text);
    // A read-only text can still be selected and copied, and Text() returns it as usual.
    m_edit->setReadOnly(readOnly);
    form.Finish();
}

QString WebTextDialog::Text() const
{
    return m_edit->text().trimmed();
}
