#pragma once

#include "net/web/ui/WebTextDialog.h"

// The address to which the teacher's password is mailed, shown before it is asked for.
class CGBWebRememberTeacherPassword : public WebTextDialog
{
    Q_OBJECT
public:
    explicit CGBWebRememberTeacherPassword(const QString& email, QWidget* parent = nullptr);
};
