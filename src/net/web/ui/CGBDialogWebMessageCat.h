#pragma once

#include "widgets/ChoiceButtons.h"

#include <QDialog>

#include <memory>

// "Delete Message": the page whose message is taken off the web service: 0 Grades,
// 1 Assignments, 2 Attendance.
class CGBDialogWebMessageCat : public QDialog
{
    Q_OBJECT
public:
    explicit CGBDialogWebMessageCat(QWidget* parent = nullptr);

    int Page() const { return m_page->Choice(); }

private:
    std::unique_ptr<ChoiceButtons> m_page;
};
