#pragma once

class QDialog;

// Runs the program's modal dialogs. The program's own runner shows a dialog and waits
// for the teacher; a test installs a runner that answers each dialog at once, without
// showing it and without waiting for an event loop.
class DialogRunner
{
public:
    virtual ~DialogRunner() = default;
    // Returns QDialog::Accepted or QDialog::Rejected.
    virtual int Run(QDialog& dialog) = 0;

    // Runs the dialog through the installed runner; OK with a field holding text the class
    // file cannot store is refused with a message and the dialog runs again
    // (AnsiTextGuard::Storable).
    static int Exec(QDialog& dialog);
    // Null goes back to the program's runner.
    static void Install(DialogRunner* runner);
};
