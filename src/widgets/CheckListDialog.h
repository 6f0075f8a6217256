#pragma once

#include <QDialog>

#include <vector>

class QCheckBox;
class QPushButton;

// A dialog of one checked row per name (students or subjects) that scroll under a prompt,
// with a button that clears or sets every check in turn (or without it). Row i's check box is named
// 5000 + i, so tests and callers find it by the scheme the rows have always used.
class CheckListDialog : public QDialog
{
public:
    struct Texts {
        QString title{};
        QString prompt{};
        QString allSetButton{};   // the button's text while every check is set; empty: no button
        QString allClearButton{}; // its text once they are cleared
        int buttonId = 0;
    };

    CheckListDialog(const Texts& texts, const QStringList& names, const std::vector<bool>& checked, QWidget* parent);

    // Each row's check, in row order.
    std::vector<bool> Selected() const;

protected:
    // Column labels above the rows.
    void SetColumnLabels(const QString& name, const QString& check);

private:
    void Toggle();

    Texts m_texts;
    std::vector<QCheckBox*> m_checks;
    QPushButton* m_toggle = nullptr;
    bool m_checkAll = true;
};
