#pragma once

#include <QLineEdit>

// The masked edit of the password dialogs. A password the profile cannot keep as typed
// would be altered when stored and refused at the next start, so it is refused here.
class PasswordEdit : public QLineEdit
{
    Q_OBJECT
public:
    PasswordEdit(const QString& objectName, QWidget* parent);

    // True when the typed password can be stored; otherwise says so, selects the text
    // and keeps the focus here.
    bool CheckStorable();
};
