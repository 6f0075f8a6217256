/*
 * Asks which page's message to delete, with the same page buttons as the dialog that writes a
 * message.
 */
#include "net/web/ui/CGBDialogWebMessageCat.h"

#include "net/web/ui/WebMessagePages.h"
#include "widgets/DialogForm.h"

CGBDialogWebMessageCat::CGBDialogWebMessageCat(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Delete Message"));
    DialogForm form(this);
    form.Text(QStringLiteral("Delete message from"));
    m_page = WebMessagePages::Make(this, form.Layout());
    form.Finish();
}
