/*
 * Edits a text stored with CR LF line ends in a widget that works with plain LF, converting on the
 * way in and again in Result. OK and Print both accept the dialog, and the flag kept in m_entry
 * tells them apart.
 */
#include "attendance/ui/CGBDialogDailyJournal.h"

#include "widgets/DialogButtons.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Entries keep their lines ended by CR LF, as the class file has always held them.
const QString kStoredLineEnd = QStringLiteral("\r\n");

} // namespace

CGBDialogDailyJournal::CGBDialogDailyJournal(const Entry& entry, QWidget* parent)
    : QDialog(parent)
    , m_entry(entry)
    , m_text(new QPlainTextEdit(QString(entry.entry).replace(kStoredLineEnd, QStringLiteral("\n")), this))
{
    setObjectName(QStringLiteral("297"));
    setWindowTitle(QStringLiteral("Dialog"));
    auto* heading = new QLabel(entry.heading, this);
    heading->setObjectName(QStringLiteral("1154"));
    m_text->setObjectName(QStringLiteral("1155"));
    m_text->setTabChangesFocus(true);
    QDialogButtonBox* buttons = DialogButtons::OkCancel(this);
    QPushButton* print = buttons->addButton(QStringLiteral("Print"), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("1126"));
    connect(print, &QPushButton::clicked, this, [this] {
        m_entry.print = true;
        accept();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
}

CGBDialogDailyJournal::Entry CGBDialogDailyJournal::Result() const
{
    Entry entry = m_entry;
    // The text "a", LF, "b" comes back with CR LF between the letters. An entry that held a bare
    // LF therefore returns changed even if nobody typed in it.
    entry.entry = m_text->toPlainText().replace(QLatin1Char('\n'), kStoredLineEnd);
    return entry;
}
