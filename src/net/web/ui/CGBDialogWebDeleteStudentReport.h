#pragma once

#include "net/web/ui/WebCheckRows.h"
#include "widgets/ChoiceButtons.h"

#include <QDialog>

#include <memory>

class CGDoc;

// "Delete Web Report": the kind of student report to take off the web service (subject,
// missing assignments, deficiency, proficiency) and its students, every one checked.
class CGBDialogWebDeleteStudentReport : public QDialog
{
    Q_OBJECT
public:
    explicit CGBDialogWebDeleteStudentReport(const CGDoc& doc, QWidget* parent = nullptr);

    int ReportKind() const { return m_kind->Choice(); }
    std::vector<bool> Selected() const { return m_rows->Checked(); }

private:
    std::unique_ptr<ChoiceButtons> m_kind;
    std::unique_ptr<WebCheckRows> m_rows;
};
