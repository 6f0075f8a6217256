#include "reports/ReportKinds.h"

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

// The report kinds of the program. The report tabs stand at the places their descriptors give
// them; the other views follow in this order. They are listed here, above
// the folders that define them, so that reports/ (which every report includes) includes none
// of them back.
const std::vector<const ReportKind*>& ReportKinds::ProgramKinds()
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
