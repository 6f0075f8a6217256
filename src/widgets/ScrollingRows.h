#pragma once

class QDialog;
class QScrollArea;
class QWidget;

// The rows of a dialog that has one row per category, period or subject: a page under a
// line of headings that scrolls when the rows do not fit, named "rows" so tests find it.
class ScrollingRows
{
public:
    // How many rows show at once before the page scrolls.
    static constexpr int kShownAtOnce = 12;

    // The scrolling area over `page`, which takes the dialog's width.
    static QScrollArea* Make(QWidget* parent, QWidget* page);
    // Sizes the area once the page holds its `rows` rows and a line of headings: the
    // whole page up to kShownAtOnce rows, that many and a scroll bar beyond.
    static void Fit(QScrollArea& scroll, int rows);
    // Lays the page out in the dialog above OK and Cancel.
    static void Place(QDialog* dialog, QWidget* page);
};
