#include "setup/ui/SetupButtons.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

QDialogButtonBox* SetupButtons::Add(QDialog& dialog, QBoxLayout& layout, const QString& ok, const QString& cancel)
{
    auto* box = new QDialogButtonBox(&dialog);
    QPushButton* accept = box->addButton(ok, QDialogButtonBox::AcceptRole);
    accept->setObjectName(QStringLiteral("1"));
    accept->setDefault(true);
    if (!cancel.isEmpty())
        box->addButton(cancel, QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("2"));
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout.addWidget(box);
    return box;
}

QLineEdit* SetupButtons::Edit(QWidget& parent, int id, int maxLength)
{
    auto* edit = new QLineEdit(&parent);
    edit->setObjectName(QString::number(id));
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}
