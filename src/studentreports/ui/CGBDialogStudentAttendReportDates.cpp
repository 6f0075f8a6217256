/*
 * Gives TwoChoiceDialog the texts and ids of a two-way choice, then adds the question to the
 * finished dialog.
 */
#include "studentreports/ui/CGBDialogStudentAttendReportDates.h"

#include <QBoxLayout>
#include <QLabel>

CGBDialogStudentAttendReportDates::CGBDialogStudentAttendReportDates(QWidget* parent)
    : TwoChoiceDialog({.title = QStringLiteral("Student Attendance Report"),
                          .first = QStringLiteral("Yes."),
                          .second = QStringLiteral("I'll select the dates."),
                          .firstId = 1156,
                          .secondId = 1157,
                          .cancel = true},
          parent)
{
    setObjectName(QStringLiteral("302"));
    auto* question
        = new QLabel(QStringLiteral("Do you want this report to include the entire current grading period?"), this);
    // The cast is unchecked: the layout installed by the base constructor must be a box layout.
    // Index 0 puts the question above everything already there.
    static_cast<QBoxLayout*>(layout())->insertWidget(0, question);
}
