#pragma once

#include <QDialog>

class QCheckBox;

// The first page of a new class: "Welcome!", Next or Cancel, and whether to show it again.
class CGBDialog1stWelcom : public QDialog
{
    Q_OBJECT
public:
    explicit CGBDialog1stWelcom(QWidget* parent = nullptr);

    bool DontShowAgain() const;

private:
    QCheckBox* m_dontShow;
};
