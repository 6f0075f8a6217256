#pragma once

#include <QDialog>

class QRadioButton;

// A dialog of two radio buttons, the first chosen at first. The buttons are named by their
// control ids.
class TwoChoiceDialog : public QDialog
{
public:
    struct Texts {
        QString title;
        QString first;
        QString second;
        int firstId = 1029;
        int secondId = 1030;
        bool cancel = true; // with a Cancel button
    };

    TwoChoiceDialog(const Texts& texts, QWidget* parent);

    // 0 the first button, 1 the second.
    int Choice() const;

private:
    QRadioButton* m_second = nullptr;
};
