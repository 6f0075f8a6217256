/*
 * Edits one student's comment in a modal dialog and stores nothing itself. The caller passes the
 * comment in, runs the dialog and, once it is accepted, reads Comment() while the dialog still
 * exists. Line ends are converted on the way in and back on the way out.
 */
#include "comments/ui/CGBDialogIndividualComments.h"

#include "widgets/DialogButtons.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

CGBDialogIndividualComments::CGBDialogIndividualComments(
    const QString& student, const QString& comment, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Comments"));
    auto* layout = new QVBoxLayout(this);
    // The student whose comment this is, as the grid names them.
    auto* name = new QLabel(student, this);
    name->setObjectName(QStringLiteral("student"));
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    layout->addWidget(name);
    layout->addWidget(new QLabel(QStringLiteral("Enter or change individual comment."), this));
    m_edit = new QPlainTextEdit(this);
    m_edit->setObjectName(QStringLiteral("1028"));
    m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // replace() changes the string it is called on, so it works on a copy of the caller's text.
    m_edit->setPlainText(QString(comment).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    layout->addWidget(m_edit);
    layout->addWidget(DialogButtons::OkCancel(this));
    resize(360, 220);
}

QString CGBDialogIndividualComments::Comment() const
{
    // toPlainText() separates lines with a bare "\n", so "a\nb" goes back as "a\r\nb", the form
    // the class keeps.
    return m_edit->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}
