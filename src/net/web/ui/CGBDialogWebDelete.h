#pragma once

#include "net/web/ui/WebCheckRows.h"

#include <QDialog>

#include <memory>

class CGDoc;

// "Delete From Web": the students whose pages a delete takes off the web service, under the
// command's caption; every student starts checked.
class CGBDialogWebDelete : public QDialog
{
    Q_OBJECT
public:
    CGBDialogWebDelete(const QString& caption, const CGDoc& doc, QWidget* parent = nullptr);

    // One entry per student row, empty rows included.
    std::vector<bool> Selected() const { return m_rows->Checked(); }

    // The students' names as stored, a null text for an empty row.
    static QStringList StudentNames(const CGDoc& doc);

private:
    std::unique_ptr<WebCheckRows> m_rows;
};
