#pragma once

#include "document/AssignmentInfo.h"

#include <QDialog>

#include <utility>
#include <vector>

class ClassWindow;
class QLineEdit;
class QPlainTextEdit;

// The Assignment Information dialog of one assignment column: its date, description, ID,
// weight, maximum points, private and report texts, with the column's statistics shown.
// Info() holds what Close saved, or the values shown when the window's close box closed
// it. Print runs Print Assignment Information while the dialog stays open. A
// standards-based class has no maximum points to show.
class CGBAssignmentInfoPane : public QDialog
{
public:
    CGBAssignmentInfoPane(const AssignmentInfo& info, bool standardsBased, ClassWindow* frame);

    const AssignmentInfo& Info() const { return m_info; }

    void accept() override;

private:
    QLineEdit* Edit(int id, int limit, QString AssignmentInfo::*field);
    void OnPrint();

    ClassWindow* m_frame;
    AssignmentInfo m_info;
    std::vector<std::pair<QLineEdit*, QString AssignmentInfo::*>> m_lines;
    std::vector<std::pair<QPlainTextEdit*, QString AssignmentInfo::*>> m_texts;
};
