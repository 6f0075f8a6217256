#pragma once

#include <QDialog>
#include <QStringList>

// "Web Results": the students of an upload or mail run in three columns (successful,
// unsuccessful, not attempted) under a line of text, with OK only.
class RunResultsDialog : public QDialog
{
    Q_OBJECT
public:
    struct Lists {
        QStringList successful;
        QStringList unsuccessful;
        QStringList notAttempted;
        QString errorText; // the line over the columns
    };

    explicit RunResultsDialog(const Lists& results, QWidget* parent = nullptr);
};
