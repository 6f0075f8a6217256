#pragma once

#include "widgets/TwoChoiceDialog.h"

// Whether the student attendance report covers the whole grading period ("Yes.", 1156) or
// days the teacher picks next ("I'll select the dates.", 1157).
class CGBDialogStudentAttendReportDates : public TwoChoiceDialog
{
public:
    explicit CGBDialogStudentAttendReportDates(QWidget* parent = nullptr);

    // 0: the whole grading period, 1: chosen dates.
    int DateChoice() const { return Choice(); }
};
