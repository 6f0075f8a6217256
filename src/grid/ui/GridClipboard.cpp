/*
 * Exchanges plain text with the system clipboard, which needs the QGuiApplication to exist
 * already.
 */
#include "grid/ui/GridClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void GridClipboard::SetText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString GridClipboard::Text()
{
    return QGuiApplication::clipboard()->text();
}
