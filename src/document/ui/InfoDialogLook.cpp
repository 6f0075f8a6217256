/*
 * Gives information dialogs their colours and edits, and converts line ends between display and
 * storage.
 */
#include "document/ui/InfoDialogLook.h"

#include <QDialog>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>

void InfoDialogLook::Apply(QDialog& dialog)
{
    QPalette palette = dialog.palette();
    palette.setColor(QPalette::Window, QColor(128, 255, 255));
    palette.setColor(QPalette::WindowText, Qt::black);
    dialog.setPalette(palette);
    dialog.setAutoFillBackground(true);
}

QLineEdit* InfoDialogLook::LineEdit(int id, int limit, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::number(id));
    if (limit > 0)
        edit->setMaxLength(limit);
    return edit;
}

QPlainTextEdit* InfoDialogLook::TextEdit(int id, QWidget* parent)
{
    auto* edit = new QPlainTextEdit(parent);
    edit->setObjectName(QString::number(id));
    // Tab moves on to the next field instead of entering a tab character.
    edit->setTabChangesFocus(true);
    edit->setMinimumHeight(60);
    return edit;
}

QString InfoDialogLook::Shown(const QString& stored)
{
    // The replacement works in place, so it is made on a copy.
    return QString(stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString InfoDialogLook::Stored(const QString& shown)
{
    // Going through Shown first keeps an existing CR from being doubled: "a\r\nb" and "a\nb" both
    // give "a\r\nb".
    return Shown(shown).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}
