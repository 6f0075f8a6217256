/*
 * Joins the command sets, views and context bars of the features into one ClassWindowFeatures and
 * keeps it installed for the lifetime of a ClassFeatures. Both public constructors lead to the
 * private one, which picks the seat generator, builds the three lists and installs them. Command
 * sets are listed as makers that take a window, and some of these hold the web session by
 * reference. The destructor puts back what was installed before, so nested objects must go in the
 * reverse order of their making.
 */
#include "classwindow/ClassFeatures.h"

#include "attendance/ui/AttendanceCommands.h"
#include "attendance/ui/AttendanceViews.h"
#include "catalog/ProgramReportKinds.h"
#include "comments/ui/CommentsCommands.h"
#include "comments/ui/CommentsViews.h"
#include "discipline/ui/DisciplineCommands.h"
#include "document/CGDoc.h"
#include "document/ui/CGBAssignmentInfoPane.h"
#include "document/ui/ClassPeriodCommands.h"
#include "document/ui/DocumentCommands.h"
#include "document/ui/InfoCommands.h"
#include "document/ui/RosterCommands.h"
#include "document/ui/StructureCommands.h"
#include "exchange/ui/ExchangeCommands.h"
#include "grading/ui/GradeColorCommands.h"
#include "grading/ui/GradingCommands.h"
#include "grading/ui/WhatIfCommands.h"
#include "graphs/ui/GraphCommands.h"
#include "graphs/ui/GraphViews.h"
#include "grid/ui/GridCommands.h"
#include "grid/ui/GridViews.h"
#include "net/mail/ui/MailCommands.h"
#include "net/web/BackgroundWebPost.h"
#include "net/web/WebDeletes.h"
#include "net/web/ui/WebCommands.h"
#include "reports/ReportKinds.h"
#include "reports/ui/ReportCommands.h"
#include "reports/ui/ReportViews.h"
#include "seating/ui/SeatingCommands.h"
#include "seating/ui/SeatingViews.h"
#include "setup/ui/SetupCommands.h"
#include "shell/ClassWindow.h"
#include "shell/DialogRunner.h"
#include "studentreports/ui/CGBStudentReportPane.h"
#include "studentreports/ui/StudentCardCommands.h"
#include "studentreports/ui/StudentReportCommands.h"

namespace {

// Gives each command set that needs nothing but the window a plain function of the same signature,
// so that its address can stand in the list of makers. Sets that need more have their own function
// or a lambda.
template <typename Set>
std::unique_ptr<CommandSet> Make(ClassWindow& window)
{
    return std::make_unique<Set>(window);
}

// Delete Selected Student takes the student's information off the web service of `web`
// without waiting for its answer.
std::unique_ptr<CommandSet> MakeRosterCommands(ClassWindow& window, WebSession& web)
{
    // The callback keeps a reference to the session, not a copy, so the session must outlive the
    // command set.
    return std::make_unique<RosterCommands>(window, [&web](const CGDoc& doc, CGBStudentRecord& removed) {
        BackgroundWebPost post(web.backgroundPosts);
        WebDeletes::StudentDeleter(doc, post, web)(removed);
    });
}

// The report views' pieces of other features: the student report pane with its strip of
// students, and the day an attendance month marks for the daily report.
ReportViews::Parts ReportViewParts()
{
    return {
        .studentPane = [](const ReportKind& kind, ClassWindow& frame) -> CGBReportKindPane* {
            return new CGBStudentReportPane(kind, frame);
        },
        .day = [](const ClassWindow& frame) { return AttendanceCommands::DailyReportDate(frame); },
    };
}

// The seating chart's new assignment is described in the class editing's Assignment
// Information dialog; closing it without Close adds nothing.
std::unique_ptr<CommandSet> MakeSeatingCommands(ClassWindow& window)
{
    return std::make_unique<SeatingCommands>(window, [](ClassWindow& frame, const AssignmentInfo& info) {
        // The window must already have its document, which is dereferenced here.
        CGBAssignmentInfoPane dialog(info, frame.Document()->m_standardsBased, &frame);
        return DialogRunner::Exec(dialog) == QDialog::Accepted ? std::optional(dialog.Info()) : std::nullopt;
    });
}

} // namespace

// The null pointer selects the private constructor and tells it to use the object's own generator.
ClassFeatures::ClassFeatures()
    : ClassFeatures(nullptr)
{
}

ClassFeatures::ClassFeatures(SeatRandom& seats)
    : ClassFeatures(&seats)
{
}

// Members are initialized in the order the header declares them, and that order matters:
// m_ownSeats must exist before m_seats may refer to it, and both m_web and m_seats before
// m_features, whose lists are built from them. Moving a declaration could bind a reference to an
// object not yet made.
ClassFeatures::ClassFeatures(SeatRandom* seats)
    : m_before(&ClassWindowFeatures::Installed())
    , m_ownSeats(SeatingViews::ClockSeed())
    , m_seats(seats ? *seats : m_ownSeats)
    , m_features(CommandSets(m_web), ProgramViews(m_seats), Bars())
{
    ClassWindowFeatures::Install(&m_features);
}

ClassFeatures::~ClassFeatures()
{
    // This runs before the members are destroyed, so the installed pointer never refers to a dead
    // m_features. If A and then B were made, the end of B brings A's features back.
    ClassWindowFeatures::Install(m_before);
}

std::vector<ClassWindowFeatures::CommandSetMaker> ClassFeatures::CommandSets(WebSession& web)
{
    // The lambdas read the session when a maker is called, not when this list is built, so
    // ClassPeriodCommands is given web.webId itself at that moment.
    return {
        &Make<DocumentCommands>,
        &Make<GradingCommands>,
        &Make<GridCommands>,
        &Make<AttendanceCommands>,
        &Make<ExchangeCommands>,
        &MakeSeatingCommands,
        &Make<ReportCommands>,
        &Make<StudentCardCommands>,
        &Make<WhatIfCommands>,
        &Make<GradeColorCommands>,
        &Make<SetupCommands>,
        &Make<InfoCommands>,
        [&web](ClassWindow& window) { return MakeRosterCommands(window, web); },
        &Make<StructureCommands>,
        [&web](ClassWindow& window) { return std::make_unique<ClassPeriodCommands>(window, web.webId); },
        [&web](ClassWindow& window) { return std::make_unique<WebCommands>(window, web); },
        &Make<MailCommands>,
        &Make<GraphCommands>,
        &Make<CommentsCommands>,
        &Make<StudentReportCommands>,
        &Make<DisciplineCommands>,
    };
}

std::vector<ClassView> ClassFeatures::ProgramViews(SeatRandom& seats)
{
    // This must come before Views, which makes the report tabs from the kinds installed at that
    // time. Calling Views directly uses whatever kinds are already there.
    ReportKinds::UseProgramKinds(ProgramReportKinds::All());
    return Views(seats);
}

std::vector<ClassView> ClassFeatures::Views(SeatRandom& seats)
{
    std::vector<ClassView> views;
    for (std::vector<ClassView> feature :
        {GridViews::Entries(), ReportViews::Entries(ReportViewParts()), SeatingViews::Entries(seats), AttendanceViews::Entries(),
            GraphViews::Entries(), CommentsViews::Entries()})
        views.insert(views.end(), feature.begin(), feature.end());
    return views;
}

std::vector<ContextBarDef> ClassFeatures::Bars()
{
    std::vector<ContextBarDef> bars;
    // The order is that of Views, but CommentsViews, which adds views there, gives no bars here.
    for (std::vector<ContextBarDef> feature :
        {GridViews::Bars(), ReportViews::Bars(), SeatingViews::Bars(), AttendanceViews::Bars(), GraphViews::Bars()})
        bars.insert(bars.end(), feature.begin(), feature.end());
    return bars;
}
