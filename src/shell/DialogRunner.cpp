#include "shell/DialogRunner.h"

#include "shell/AnsiTextGuard.h"

#include <QDialog>

namespace {

class ModalRunner : public DialogRunner
{
public:
    int Run(QDialog& dialog) override { return dialog.exec(); }
};

DialogRunner* s_installed = nullptr;

} // namespace

int DialogRunner::Exec(QDialog& dialog)
{
    static ModalRunner modal;
    DialogRunner& runner = s_installed ? *s_installed : modal;
    // OK with a text the class file cannot store is refused with a message, and the dialog
    // comes back with the teacher's entries for the text to be changed.
    for (;;) {
        const int result = runner.Run(dialog);
        if (result != QDialog::Accepted || AnsiTextGuard::Storable(dialog))
            return result;
    }
}

void DialogRunner::Install(DialogRunner* runner)
{
    s_installed = runner;
}
