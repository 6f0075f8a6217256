/*
 * Holds the fixed settings of the student report commands in one table, a row per kind of report,
 * so that upload and delete can share code and differ only by row. A row ties a report to its
 * upload kind, the function that gives its title, and the captions for choosing students and for
 * progress. Of picks the row by the enum value.
 */
#include "net/web/WebStudentReports.h"

#include "net/web/WebReportTitles.h"
#include "platform/RowsInKeyOrder.h"

#include <array>
#include <cstddef>

namespace {

using Report = WebStudentReports::Report;
using Commands = WebStudentReports::Commands;

// In the order of Report.
constexpr std::array kStudentReportCommands = {
    Commands {Report::StudentReports, ReportKind::Upload::StudentReports, &WebReportTitles::StudentReport,
        "Upload Student Reports for the following students.", "Uploading Student Reports",
        "Delete Student Reports for the following students:", "Deleting Student Reports", false},
    Commands {Report::ReportCards, ReportKind::Upload::ReportCards, &WebReportTitles::ReportCard,
        "Upload Report Cards for the following students.", "Uploading Report Cards",
        "Delete Report Cards for the following students:", "Deleting Report Cards", true},
    Commands {Report::AttendanceReports, ReportKind::Upload::AttendanceReports, &WebReportTitles::AttendanceReport,
        "Upload Attendance Report for the following students.", "Uploading Attendance Reports",
        "Delete Attendance Reports for the following students:", "Deleting Assignment Reports", true},
};

// Of indexes without searching, so rows out of step with the enum would give one report another's
// texts; this stops the build instead.
static_assert(RowsInKeyOrder(kStudentReportCommands, &Commands::report), "the rows follow WebStudentReports::Report");

} // namespace

const WebStudentReports::Commands& WebStudentReports::Of(Report report)
{
    // The value must have a row, as the index is not checked. The reference stays good for the
    // whole run, since the table is static.
    return kStudentReportCommands[std::size_t(report)];
}
