/*
 * Wraps WebCheckRows in a dialog whose check column is headed by the caption, and returns the
 * checks in the order of the names.
 */
#include "net/web/ui/WebNameChecksDialog.h"

#include "widgets/DialogForm.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

WebNameChecksDialog::WebNameChecksDialog(const QString& title, const QString& nameHeading, const QString& caption,
    const QStringList& names, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    DialogForm form(this);
    auto* heading = new QLineEdit(caption);
    heading->setObjectName(QStringLiteral("1139"));
    heading->setReadOnly(true);
    heading->setFocusPolicy(Qt::NoFocus);
    heading->setMaximumWidth(100);
    QStringList rows;
    // A null name would lose its check box in WebCheckRows, so it becomes an empty string that is
    // not null.
    for (const QString& name : names)
        rows << (name.isNull() ? QStringLiteral("") : name);
    m_rows = std::make_unique<WebCheckRows>(this, nameHeading, heading, rows, false);
    form.Layout()->addWidget(m_rows->Area(), 1);
    form.Finish();
}
