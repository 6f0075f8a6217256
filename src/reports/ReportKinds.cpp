#include "reports/ReportKinds.h"

#include "attendance/AttendanceDailyReport.h"
#include "attendance/DailyJournalReport.h"
#include "discipline/DisciplineReferral.h"
#include "reports/AssignmentInfoReport.h"
#include "reports/AssignmentReport.h"
#include "reports/ClassStatistics.h"
#include "reports/ReportKind.h"
#include "reports/StudentInfoSheet.h"
#include "studentreports/ParentLetter.h"
#include "studentreports/StudentReportCard.h"
#include "studentreports/MissingAssignmentReport.h"
#include "studentreports/ReportCard1.h"
#include "studentreports/ReportCard2.h"
#include "studentreports/StudentAttendanceReport.h"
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
        &SubjectReport::Kind(SubjectReport::Title::StudentReport),
        &SubjectReport::Kind(SubjectReport::Title::Proficiency),
        &SubjectReport::Kind(SubjectReport::Title::Deficiency),
        &ParentLetter::Kind(),
        &ReportCard1::Kind(),
        &ReportCard2::Kind(),
        &ReportCard1::StandardsKind(),
        &MissingAssignmentReport::Kind(),
        &StudentAttendanceReport::Kind(),
        &AssignmentInfoReport::Kind(),
        &DisciplineReferral::Kind(),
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
