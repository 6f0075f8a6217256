#pragma once

#include <QDialog>

class CutoffNotice;
class QLineEdit;

// "Set Proficiency Percent" or "Set Deficiency Percent": the whole percent (0 to 200) from
// which students receive the notice. OK keeps the dialog open while the field holds no
// whole number in range.
class CGBDialogCutoff : public QDialog
{
public:
    CGBDialogCutoff(const CutoffNotice& notice, int percent, QWidget* parent = nullptr);

    int Percent() const;
    void accept() override;

private:
    QLineEdit* m_percent = nullptr;
};
