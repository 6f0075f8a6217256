/*
 * Turns cells into clipboard text and back. Format writes the terminators even after the last cell
 * and row, and Parse relies on that final row end to tell a block from plain text.
 */
#include "grid/CellBlockText.h"

#include "platform/AnsiCodec.h"

QString CellBlockText::Format(const QList<QStringList>& rows)
{
    QString text;
    for (const QStringList& row : rows) {
        for (const QString& cell : row) {
            text += cell;
            text += QChar('\t');
        }
        text += QChar('\r');
    }
    return text;
}

std::optional<CellBlockText> CellBlockText::Parse(const QString& text)
{
    if (!AnsiCodec::CanEncode(text))
        return std::nullopt;
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(QChar('\r'), QChar('\n'));
    if (!normalised.endsWith(QChar('\n')))
        return std::nullopt;
    // The final row end has to go first, or the split would yield an extra empty row.
    normalised.chop(1);

    CellBlockText block;
    for (QString line : normalised.split(QChar('\n'))) {
        // One tab at most is dropped, so "7" with two tabs still gives two cells, the second
        // empty.
        if (line.endsWith(QChar('\t')))
            line.chop(1);
        QStringList cells = line.split(QChar('\t'));
        if (!block.m_rows.isEmpty() && cells.size() != block.m_rows.first().size())
            return std::nullopt;
        block.m_rows.append(std::move(cells));
    }
    return block;
}
