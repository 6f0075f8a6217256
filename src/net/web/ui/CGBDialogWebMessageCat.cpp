#include "net/web/ui/CGBDialogWebMessageCat.h"

#include "net/web/ui/WebForm.h"

CGBDialogWebMessageCat::CGBDialogWebMessageCat(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Delete Message"));
    WebForm form(this);
    form.Text(QStringLiteral("Delete message from"));
    m_page = std::make_unique<WebChoiceButtons>(this, form.Layout(),
        QStringList{QStringLiteral("Grades"), QStringLiteral("Assignments"), QStringLiteral("Attendance")},
        QList<int>{1029, 1030, 1135});
    form.Finish();
}
