#include "reports/ReportKinds.h"

#include "attendance/AttendanceDailyReport.h"
#include "attendance/DailyJournalReport.h"
#include "reports/AssignmentReport.h"
#include "reports/ClassStatistics.h"
#include "reports/ReportKind.h"
#include "reports/StudentInfoSheet.h"
#include "studentreports/ParentLetter.h"
#include "studentreports/StudentReportCard.h"
#include "studentreports/SubjectReport.h"

namespace {

const std::vector<const ReportKind*>* g_installed = nullptr;

const std::vector<const ReportKind*>& ProgramKinds()
{
    static const std::vector<const ReportKind*> kinds = {
        &AssignmentReport::Kind(),
        &StudentInfoSheet::Kind(),
        &ClassStatistics::Kind(),
        &AttendanceDailyReport::Kind(),
        &DailyJournalReport::Kind(),
        &StudentReportCard::Kind(),
        &ParentLetter::Kind(),
        &SubjectReport::Kind(SubjectReport::Title::StudentReport),
        &SubjectReport::Kind(SubjectReport::Title::Proficiency),
        &SubjectReport::Kind(SubjectReport::Title::Deficiency),
    };
    return kinds;
}

} // namespace

const std::vector<const ReportKind*>& ReportKinds::All()
{
    return g_installed ? *g_installed : ProgramKinds();
}

void ReportKinds::Install(const std::vector<const ReportKind*>* kinds)
{
    g_installed = kinds;
}

const ReportKind* ReportKinds::Find(const QString& name)
{
    for (const ReportKind* kind : All()) {
        if (kind->name == name)
            return kind;
    }
    return nullptr;
}

const ReportKind* ReportKinds::ForCommand(int command)
{
    for (const ReportKind* kind : All()) {
        if (command != 0 && kind->command == command)
            return kind;
    }
    return nullptr;
}
