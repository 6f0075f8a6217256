/*
 * Takes a text of several lines and returns it as plain text. OK accepts and "No Message" rejects,
 * but Message returns whatever was typed in both cases, so a caller must look at the dialog's
 * result first.
 */
#include "studentreports/ui/CGBDialogSchoolMessage.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CGBDialogSchoolMessage::CGBDialogSchoolMessage(const QString& message, QWidget* parent)
    : QDialog(parent)
    , m_message(new QPlainTextEdit(message, this))
{
    setWindowTitle(QStringLiteral("School Message"));
    m_message->setObjectName(QStringLiteral("1028"));
    // Tab moves on to the buttons instead of entering a tab character in the message.
    m_message->setTabChangesFocus(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->addButton(QStringLiteral("No Message"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Escape rejects too, so the result doesn't tell it from "No Message".
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("School Message will appear on all Report Cards"), this));
    layout->addWidget(new QLabel(QStringLiteral("(Limit 120 characters)."), this));
    layout->addWidget(m_message);
    layout->addWidget(buttons);
}

QString CGBDialogSchoolMessage::Message() const
{
    return m_message->toPlainText();
}
