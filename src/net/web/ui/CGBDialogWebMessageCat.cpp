#include "net/web/ui/CGBDialogWebMessageCat.h"

#include "net/web/ui/WebForm.h"

CGBDialogWebMessageCat::CGBDialogWebMessageCat(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Delete Message"));
    WebForm form(this);
    form.Text(QStringLiteral("Delete message from"));
    m_page = WebChoiceButtons::MessagePages(this, form.Layout());
    form.Finish();
}
