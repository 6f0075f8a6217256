#pragma once

#include <QDialog>

class QCheckBox;

// "Setup Complete": the closing page of the new-class wizard.
class CGBDialogSetupDone : public QDialog
{
    Q_OBJECT
public:
    explicit CGBDialogSetupDone(QWidget* parent = nullptr);

    bool DontShowAgain() const;

private:
    QCheckBox* m_dontShow;
};
