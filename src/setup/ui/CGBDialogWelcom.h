#pragma once

#include <QDialog>

// "Welcome": open a class (a sample class the first time) or create a new one. OK opens,
// Cancel ("Create New Class") goes on to the new-class wizard.
class CGBDialogWelcom : public QDialog
{
    Q_OBJECT
public:
    explicit CGBDialogWelcom(bool offerSample, QWidget* parent = nullptr);
};
