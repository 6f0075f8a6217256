/*
 * Builds the message form and returns the chosen page and the typed text.
 */
#include "net/web/ui/CGBDialogWebMessage.h"

#include "net/web/ui/WebMessagePages.h"
#include "widgets/DialogForm.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

CGBDialogWebMessage::CGBDialogWebMessage(const QString& signature, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Message"));
    DialogForm form(this);
    form.Text(QStringLiteral("Upload message to"));
    m_page = WebMessagePages::Make(this, form.Layout());
    form.Text(QStringLiteral("Create your message below."));
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("1080"));
    // Tab moves on to the next field instead of typing a tab into the message.
    m_text->setTabChangesFocus(true);
    form.Layout()->addWidget(m_text, 1);
    form.Shown(1129, signature);
    form.Finish();
    m_text->setFocus();
}

QString CGBDialogWebMessage::Text() const
{
    QString text = m_text->toPlainText();
    // The editor separates lines with a bare line feed: "a\nb" becomes "a\r\nb", and a last line
    // without a break gets none.
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}
