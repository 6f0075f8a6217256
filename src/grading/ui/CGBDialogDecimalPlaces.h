#pragma once

#include <QDialog>

class QLineEdit;

// How many decimals the class shows: 0, 1 or 2 in box 1028; anything else keeps the
// dialog open.
class CGBDialogDecimalPlaces : public QDialog
{
public:
    explicit CGBDialogDecimalPlaces(int places, QWidget* parent = nullptr);

    int Places() const { return m_places; }
    void accept() override;

private:
    QLineEdit* m_edit;
    int m_places;
};
