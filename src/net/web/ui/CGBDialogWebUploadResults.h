#pragma once

#include "net/web/WebSteps.h"

#include <QDialog>

// "Web Results": the students of a run in three columns (successful, unsuccessful, not
// attempted) under a line of text, with OK only.
class CGBDialogWebUploadResults : public QDialog
{
    Q_OBJECT
public:
    explicit CGBDialogWebUploadResults(const WebSteps::Results& results, QWidget* parent = nullptr);
};
