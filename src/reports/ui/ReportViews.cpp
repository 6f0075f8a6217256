#include "reports/ui/ReportViews.h"

#include "document/CGDoc.h"
#include "resources/CommandIds.h"
#include "shell/ContextBarTable.h"

namespace {

enum class Classes { All, Traditional, StandardsBased };

ClassView Report(const char* tab, int contextBar, int command, Classes classes = Classes::All)
{
    ClassView view;
    view.tab = QString::fromLatin1(tab);
    view.contextBar = contextBar;
    view.command = command;
    if (classes != Classes::All) {
        const bool standards = classes == Classes::StandardsBased;
        view.offered = [standards](const CGDoc& doc) { return (doc.m_standardsBased != 0) == standards; };
    }
    return view;
}

} // namespace

std::vector<ClassView> ReportViews::Entries()
{
    return {
        Report("Report Card #1", CONTEXT_BAR_REPORT_CARD1, 0, Classes::Traditional),
        Report("Report Card #2", CONTEXT_BAR_REPORT_CARD2, 0, Classes::Traditional),
        Report("Report Card", CONTEXT_BAR_REPORT_CARD1, 0, Classes::StandardsBased),
        Report("Student Report", CONTEXT_BAR_STUDENT_CARD, 0),
        Report("Subject Report", CONTEXT_BAR_STUDENT_REPORT, ID_SUBJECT_REPORT),
        Report("Proficiency", CONTEXT_BAR_CUTOFF_REPORT, ID_PROFICIENCY_REPORT),
        Report("Deficiency", CONTEXT_BAR_CUTOFF_REPORT, ID_DEFICIENCY_REPORT),
        Report("Assignment Report", CONTEXT_BAR_ASSIGNMENT_REPORT, ID_ASSIGNMENT_REPORT),
        Report("Missing Assignments", CONTEXT_BAR_MISSING, 0),
    };
}
