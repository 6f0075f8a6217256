#pragma once

#include <QWidget>

class CGBSplit;

// The corner of the grade grid, above the names and left of the column header: it
// labels the header rows ("Assignment: ", "Maximum Score: ") or, above a summary, shows
// "Name" and the class count. Clicks on it do nothing.
class CGBView : public QWidget
{
    Q_OBJECT
public:
    explicit CGBView(CGBSplit* split);

    // Draws the corner in a rectangle of `size`; printing draws on white and closes the
    // corner with a line underneath, `edgeExtra` pixels past its right side.
    void Draw(QPainter& painter, QSize size, bool printing, int edgeExtra) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool ShowsSummary() const;

    CGBSplit* m_split;
};
