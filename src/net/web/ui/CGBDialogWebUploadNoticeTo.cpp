/*
 * Builds the recipient dialog from top to bottom: caption, student rows, then the form's finish;
 * callers read checks and web IDs through Rows().
 */
#include "net/web/ui/CGBDialogWebUploadNoticeTo.h"

#include "net/web/WebTexts.h"
#include "widgets/DialogForm.h"

CGBDialogWebUploadNoticeTo::CGBDialogWebUploadNoticeTo(const QString& caption, CGDoc& doc, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(WebTexts::kTitle);
    DialogForm form(this);
    form.Shown(1213, caption);
    m_rows = std::make_unique<WebRecipientRows>(this, form.Layout(), QStringLiteral("Upload"), doc);
    form.Finish();
}
