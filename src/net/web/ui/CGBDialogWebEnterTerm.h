#pragma once

#include "net/web/ui/WebTextDialog.h"

// "Grading Period": the term of the class.
class CGBDialogWebEnterTerm : public WebTextDialog
{
    Q_OBJECT
public:
    explicit CGBDialogWebEnterTerm(QWidget* parent = nullptr);
};
