#pragma once

#include "shell/CToolBarEx.h"

#include <QDialog>

class QComboBox;
class QListWidget;
class QListWidgetItem;

// The toolbar's customize dialog: the buttons it can show and the buttons it shows, to
// move between the two lists and reorder; the text and icon options; Reset. Every change
// acts on the toolbar at once.
class CCustomizeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CCustomizeDialog(CToolBarEx& toolBar, QWidget* parent = nullptr);

    QListWidget* AvailableList() const { return m_available; }
    QListWidget* ShownList() const { return m_shownList; }
    QComboBox* TextOptions() const { return m_textOptions; }
    QComboBox* IconOptions() const { return m_iconOptions; }

    // Item height of both lists: the icon size and 6.
    int ItemHeight() const;

    void AddSelected();
    void RemoveSelected();
    void MoveSelected(int step);
    void Reset();

private:
    QListWidgetItem* MakeItem(int command) const;
    void Fill();
    void ApplyShown();

    CToolBarEx& m_toolBar;
    QListWidget* m_available;
    QListWidget* m_shownList;
    QComboBox* m_textOptions;
    QComboBox* m_iconOptions;
};
