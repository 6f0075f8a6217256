#pragma once

#include "net/web/ui/WebRecipientRows.h"

#include <QDialog>

#include <memory>

class CGDoc;

// The students an upload posts to, under the command's caption.
class CGBDialogWebUploadNoticeTo : public QDialog
{
    Q_OBJECT
public:
    CGBDialogWebUploadNoticeTo(const QString& caption, CGDoc& doc, QWidget* parent = nullptr);

    const WebRecipientRows& Rows() const { return *m_rows; }

private:
    std::unique_ptr<WebRecipientRows> m_rows;
};
