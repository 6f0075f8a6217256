#include "widgets/PlainText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>

void PlainText::Install(QObject& owner)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(new PlainText(&owner));
}

QString PlainText::ForMnemonics(const QString& text)
{
    QString shown = text;
    return shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString PlainText::ForWindowTitle(const QString& text)
{
    QString shown = text;
    return shown.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

QLabel* PlainText::Heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

bool PlainText::eventFilter(QObject* watched, QEvent* event)
{
    // A label is polished before it is first measured or drawn: its text is laid out as
    // plain text from the start. Only a label left to guess its format is changed.
    if (event->type() != QEvent::Polish)
        return false;
    if (auto* label = qobject_cast<QLabel*>(watched); label && label->textFormat() == Qt::AutoText)
        label->setTextFormat(Qt::PlainText);
    return false;
}
