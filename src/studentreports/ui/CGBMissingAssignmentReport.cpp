/*
 * Wraps CheckListDialog in a fixed title and prompt, passing on the names and starting checks
 * unchanged; SubjectSelection::Names and Of supply both in the same order.
 */
#include "studentreports/ui/CGBMissingAssignmentReport.h"

CGBMissingAssignmentReport::CGBMissingAssignmentReport(const QStringList& subjects, const std::vector<bool>& included,
    QWidget* parent)
    : CheckListDialog({.title = QStringLiteral("Missing Assignment Report"),
                          .prompt = QStringLiteral("Subject:"),
                          .allSetButton = QString(),
                          .allClearButton = QString(),
                          .buttonId = 0},
          subjects, included, parent)
{
}
