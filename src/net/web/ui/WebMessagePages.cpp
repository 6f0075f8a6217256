/*
 * Builds the message page choice; texts and ids run in the same order, so Assignments goes with
 * 1030.
 */
#include "net/web/ui/WebMessagePages.h"

std::unique_ptr<ChoiceButtons> WebMessagePages::Make(QWidget* parent, QVBoxLayout* layout)
{
    return std::make_unique<ChoiceButtons>(parent, layout,
        QStringList{QStringLiteral("Grades"), QStringLiteral("Assignments"), QStringLiteral("Attendance")},
        QList<int>{1029, 1030, 1135});
}
