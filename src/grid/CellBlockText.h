#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The clipboard text of a block of grid cells: every cell's text followed by a tab and
// every row ended by a carriage return (no line feed). Reading accepts what other
// programs write as well: rows ended by CR, LF or CR LF, and rows with or without the
// tab after their last cell.
class CellBlockText
{
public:
    static QString Format(const QList<QStringList>& rows);

    // The whole text as a block, or nothing when it is not one: no row end at all,
    // text after the last row end, rows of different lengths, or a character that the
    // class file cannot store.
    static std::optional<CellBlockText> Parse(const QString& text);

    int Rows() const { return int(m_rows.size()); }
    int Columns() const { return m_rows.isEmpty() ? 0 : int(m_rows.first().size()); }
    const QString& Cell(int row, int column) const { return m_rows[row][column]; }

private:
    QList<QStringList> m_rows;
};
