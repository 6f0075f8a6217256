/*
 * Hands out menu letters first come, first served, so the order of the Underline calls decides who
 * gets which.
 */
#include "widgets/MenuLetters.h"

#include "widgets/PlainText.h"

#include <QKeySequence>

MenuLetters::MenuLetters(const QStringList& fixedItems)
{
    for (const QString& text : fixedItems) {
        if (const QKeySequence underlined = QKeySequence::mnemonic(text); !underlined.isEmpty())
            m_taken.insert(QChar(int(underlined[0].key())).toLower());
    }
}

QString MenuLetters::Underline(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The insert both tests and takes the letter: after "Grades" has taken g, "Group"
        // underlines its r.
        if (!text[i].isLetterOrNumber() || !m_taken.insert(text[i].toLower()).second)
            continue;
        return PlainText::ForMnemonics(text.left(i)) + QLatin1Char('&') + PlainText::ForMnemonics(text.mid(i));
    }
    return PlainText::ForMnemonics(text);
}
