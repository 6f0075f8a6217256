#pragma once

#include "net/web/ui/WebCheckRows.h"

#include <QDialog>

#include <memory>

// A web dialog that lists subjects or categories with a check box each, every one unchecked,
// the command's caption heading the checks.
class WebNameChecksDialog : public QDialog
{
    Q_OBJECT
public:
    WebNameChecksDialog(const QString& title, const QString& nameHeading, const QString& caption,
        const QStringList& names, QWidget* parent = nullptr);

    std::vector<bool> Selected() const { return m_rows->Checked(); }

private:
    std::unique_ptr<WebCheckRows> m_rows;
};
