/*
 * Asks whether to place shortcuts for the class and returns the answer as a
 * DesktopShortcut::Choice. Ask is the way in: it builds the dialog over the prompt's owner window,
 * runs it, and has Choice read the result and the check boxes.
 */
#include "document/ui/CGBDialogShortcut.h"

#include "shell/DialogRunner.h"
#include "shell/MessageBoxPrompt.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

CGBDialogShortcut::CGBDialogShortcut(QWidget* parent)
    : QDialog(parent)
    , m_desktop(new QCheckBox(QStringLiteral("Desktop"), this))
    , m_startMenu(new QCheckBox(QStringLiteral("Start Menu"), this))
    , m_dontAsk(new QCheckBox(QStringLiteral("Don't ask about shortcuts again."), this))
{
    setWindowTitle(QStringLiteral("Shortcut"));
    m_desktop->setObjectName(QStringLiteral("1196"));
    m_desktop->setChecked(true);
    m_startMenu->setObjectName(QStringLiteral("1198"));
    m_dontAsk->setObjectName(QStringLiteral("1119"));

    auto* icon = new QLabel(this);
    const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    const QPixmap pixmap = QApplication::windowIcon().pixmap(side, side);
    icon->setPixmap(pixmap);
    // Without an application icon the pixmap is null, and hiding the label keeps it from taking up
    // room beside the question.
    icon->setVisible(!pixmap.isNull());
    auto* question = new QLabel(
        QStringLiteral("Do you wish to place an icon for this class on your desktop or in the Start menu?"), this);
    question->setWordWrap(true);
    question->setMinimumWidth(question->fontMetrics().averageCharWidth() * 40);
    auto* places = new QVBoxLayout;
    places->addWidget(question);
    places->addWidget(m_desktop);
    places->addWidget(m_startMenu);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(places, 1);

    // Yes and No carry the accept and reject roles, so the two connections below are enough to
    // close the dialog with the right result.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_dontAsk);
    layout->addWidget(buttons);
}

// The boxes are reported whatever the answer was, so "Don't ask again" also reaches the caller
// after No. The caller has to look at accepted before acting on the two places.
DesktopShortcut::Choice CGBDialogShortcut::Choice() const
{
    return {.accepted = result() == QDialog::Accepted,
        .desktop = m_desktop->isChecked(),
        .startMenu = m_startMenu->isChecked(),
        .dontAskAgain = m_dontAsk->isChecked()};
}

DesktopShortcut::Choice CGBDialogShortcut::Ask()
{
    CGBDialogShortcut dialog(MessageBoxPrompt::Owner());
    // Choice reads result(), so the value the runner returns is stored in the dialog first; the
    // answer is then right however the runner came by it.
    dialog.setResult(DialogRunner::Exec(dialog));
    return dialog.Choice();
}
