#pragma once

class QDialog;
class QDialogButtonBox;

// The OK (id 1) and Cancel (id 2) buttons of a dialog, accepting and rejecting it.
class DialogButtons
{
public:
    static QDialogButtonBox* OkCancel(QDialog* dialog);
    // OK alone, for a dialog that cannot be cancelled.
    static QDialogButtonBox* Ok(QDialog* dialog);

private:
    static QDialogButtonBox* Make(QDialog* dialog, bool cancel);
};
