#include "widgets/DialogForm.h"

#include "widgets/DialogButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Room for a field's frame and inner margins beside its text.
constexpr int kShownMargin = 16;
// The widest a read-only field grows for its text.
constexpr int kShownWidthLimit = 600;

} // namespace

DialogForm::DialogForm(QDialog* dialog)
    : m_dialog(dialog)
    , m_layout(new QVBoxLayout(dialog))
{
}

QLineEdit* DialogForm::Edit(const QString& label, int id, const QString& text, bool password)
{
    if (!label.isEmpty())
        Text(label);
    auto* edit = new QLineEdit(text, m_dialog);
    edit->setObjectName(QString::number(id));
    edit->setMinimumWidth(300);
    if (password)
        edit->setEchoMode(QLineEdit::Password);
    m_layout->addWidget(edit);
    return edit;
}

QLineEdit* DialogForm::Shown(int id, const QString& text)
{
    QLineEdit* edit = Edit(QString(), id, text);
    // The field is as wide as its text, up to a limit; a longer text shows its start.
    const int textWidth = edit->fontMetrics().horizontalAdvance(text) + kShownMargin;
    edit->setMinimumWidth(std::clamp(textWidth, edit->minimumWidth(), kShownWidthLimit));
    edit->setCursorPosition(0);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

void DialogForm::Text(const QString& text)
{
    m_layout->addWidget(new QLabel(text, m_dialog));
}

void DialogForm::Finish()
{
    m_layout->addStretch(1);
    m_layout->addWidget(DialogButtons::OkCancel(m_dialog));
}
