/*
 * Builds one fixed row per standard comment inside a scroll area and passes the user's clicks and
 * edits to the callbacks the owner installs. Texts arrive with "\r\n" between lines, are edited
 * with "\n" and leave with "\r\n" again. The checks are set and read as a whole, in row order.
 */
#include "comments/ui/CGBCommentPane.h"

#include "comments/ReportComments.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QSignalBlocker>

CGBCommentPane::CGBCommentPane(const QStringList& texts, QWidget* parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("7003"));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* rows = new QWidget(this);
    rows->setFixedSize(270, ReportComments::kCount * kRowHeight);
    for (int i = 0; i < ReportComments::kCount; ++i) {
        // Row 2, for example, starts at 170: its edit field spans 180 to 240, its check box sits
        // at 200, and the next field starts at 265.
        const int top = kRowHeight * i;
        auto* check = new QCheckBox(rows);
        check->setObjectName(QString::number(kFirstCheckId + i));
        check->setGeometry(10, 30 + top, 16, 16);
        // The clicked signal comes from the user's action and not from setChecked, so showing
        // another student's checks stores nothing.
        connect(check, &QCheckBox::clicked, this, [this, i](bool on) {
            if (m_checked)
                m_checked(i, on);
        });
        auto* edit = new QPlainTextEdit(rows);
        edit->setObjectName(QString::number(kFirstEditId + i));
        edit->setGeometry(35, 10 + top, 225, 60);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A bank with fewer texts than rows leaves the remaining fields empty, because value()
        // returns an empty string past the end. The text is set before the connection below, so
        // filling a field reports no change.
        edit->setPlainText(texts.value(i).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        connect(edit, &QPlainTextEdit::textChanged, this, [this, i, edit] {
            if (m_textChanged)
                m_textChanged(i, edit->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
        });
        m_checks.push_back(check);
        m_edits.push_back(edit);
    }
    setWidget(rows);
}

void CGBCommentPane::SetChecks(const std::vector<bool>& checks)
{
    // Boxes past the end of the given list are cleared, so an empty list clears them all.
    for (std::size_t i = 0; i < m_checks.size(); ++i) {
        const QSignalBlocker block(m_checks[i]);
        m_checks[i]->setChecked(i < checks.size() && checks[i]);
    }
}

std::vector<bool> CGBCommentPane::Checks() const
{
    std::vector<bool> checks;
    for (const QCheckBox* check : m_checks)
        checks.push_back(check->isChecked());
    return checks;
}
