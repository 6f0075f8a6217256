/*
 * Lets the teacher edit the body of a report mail, shown above the signature. The editor works
 * with bare line feeds, so the constructor turns carriage return pairs into them and Text turns
 * them back for sending. The default text comes from a function the caller supplies.
 */
#include "net/mail/ui/CGBDialogEMail.h"

#include "widgets/DialogForm.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CGBDialogEMail::CGBDialogEMail(const QString& text, const QString& signature, std::function<QString()> defaultText,
    QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Mail Message"));
    DialogForm form(this);
    form.Text(QStringLiteral("Edit the message text of your e-mail in the box below."));
    form.Text(QStringLiteral("Body:"));
    // The replacement works on a copy, as the text passed in is const.
    m_body = new QPlainTextEdit(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), this);
    m_body->setObjectName(QStringLiteral("1083"));
    m_body->setMinimumSize(420, 160);
    form.Layout()->addWidget(m_body, 1);
    auto* signed_ = new QLabel(signature, this);
    signed_->setObjectName(QStringLiteral("1041"));
    form.Layout()->addWidget(signed_);
    auto* note = new QLabel(QStringLiteral("If you are e-mailing to multiple recipients, this text will appear in all "
                                           "messages. The report will be included as an attachment to this message."),
        this);
    note->setWordWrap(true);
    form.Layout()->addWidget(note);
    auto* reset = new QPushButton(QStringLiteral("Default Message"), this);
    reset->setObjectName(QStringLiteral("1086"));
    // Without this, Enter in the dialog could press the button and overwrite the edited text.
    reset->setAutoDefault(false);
    // The function is captured by value because clicks come after the constructor has returned. It
    // is called anew at each click.
    connect(reset, &QPushButton::clicked, this, [this, defaultText] { m_body->setPlainText(defaultText()); });
    form.Layout()->addWidget(reset, 0, Qt::AlignLeft);
    form.Finish();
}

QString CGBDialogEMail::Text() const
{
    // The text is sent with carriage returns between its lines, as it was typed.
    return m_body->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}
