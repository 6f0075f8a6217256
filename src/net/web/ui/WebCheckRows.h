#pragma once

#include <QStringList>

#include <vector>

class QCheckBox;
class QDialog;
class QGridLayout;
class QScrollArea;
class QWidget;

// The rows of a web dialog that lists names with a check box each, under two headings, in a
// page that scrolls when the rows do not fit. A row without a name (an empty student row)
// has no check box and reads as unchecked. Check box n is named 5000 + n.
class WebCheckRows
{
public:
    WebCheckRows(QDialog* dialog, const QString& nameHeading, QWidget* checkHeading, const QStringList& names,
        bool checked);

    // The scrolling page, to be put into the dialog's layout.
    QScrollArea* Area() const { return m_area; }
    std::vector<bool> Checked() const;
    void CheckAll(bool checked);

private:
    QScrollArea* m_area;
    std::vector<QCheckBox*> m_checks;
};
