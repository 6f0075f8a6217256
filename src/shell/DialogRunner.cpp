#include "shell/DialogRunner.h"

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
    return (s_installed ? s_installed : &modal)->Run(dialog);
}

void DialogRunner::Install(DialogRunner* runner)
{
    s_installed = runner;
}
