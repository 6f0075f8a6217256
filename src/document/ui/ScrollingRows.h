#pragma once

class QDialog;
class QWidget;

// The rows of a dialog that has one row per category or subject: a page that scrolls when
// the rows do not fit, above the OK and Cancel buttons.
class ScrollingRows
{
public:
    // Lays the page out in the dialog above OK and Cancel.
    static void Place(QDialog* dialog, QWidget* page);
};
