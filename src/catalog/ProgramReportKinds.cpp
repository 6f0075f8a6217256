/*
 * Builds one ordered list of pointers to report kinds and returns that same list by reference at
 * every call.
 */
#include "catalog/ProgramReportKinds.h"

#include "attendance/AttendanceDailyReport.h"
#include "attendance/DailyJournalReport.h"
#include "discipline/DisciplineReferral.h"
#include "reports/AssignmentInfoReport.h"
#include "reports/AssignmentReport.h"
#include "reports/ClassStatistics.h"
#include "reports/StudentInfoSheet.h"
#include "studentreports/MissingAssignmentReport.h"
#include "studentreports/ParentLetter.h"
#include "studentreports/ReportCard1.h"
#include "studentreports/ReportCard2.h"
#include "studentreports/StudentAttendanceReport.h"
#include "studentreports/StudentReportCard.h"
#include "studentreports/SubjectReport.h"

const std::vector<const ReportKind*>& ProgramReportKinds::All()
{
    // The list is made at the first call, not at program start, so the Kind functions are not run
    // before they are needed. It holds addresses only, so each descriptor must live as long as the
    // list is used. A class may give several entries: SubjectReport has three, one for each title,
    // and ReportCard1 has two.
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
