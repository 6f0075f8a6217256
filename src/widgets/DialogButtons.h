#pragma once

#include <QString>

class QDialog;
class QDialogButtonBox;

// The OK (id 1) and Cancel (id 2) buttons of a dialog, accepting and rejecting it.
class DialogButtons
{
public:
    static QDialogButtonBox* OkCancel(QDialog* dialog);
    // OK alone, for a dialog that cannot be cancelled.
    static QDialogButtonBox* Ok(QDialog* dialog);
    // The same two buttons under texts of the dialog's own ("Next", "YES"), the accepting one
    // the default; an empty cancel text gives the accepting one alone.
    static QDialogButtonBox* Named(QDialog* dialog, const QString& ok, const QString& cancel);

private:
    static QDialogButtonBox* Make(QDialog* dialog, bool cancel);
    static void Connect(QDialogButtonBox* buttons, QDialog* dialog);
};
