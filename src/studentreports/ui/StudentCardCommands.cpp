/*
 * Runs the commands of the student cards: a handler checks that the report can show, asks what it
 * needs, stores the answer in the profile or the class, and then has ReportCommands show the view.
 * The store has to come before the view, because the view is what makes the new choice visible.
 * The student attendance report works differently: its days are stored nowhere but in the view
 * made for them. The bar buttons are enabled by the kind of report in front, the tabs by an open
 * class.
 */
#include "studentreports/ui/StudentCardCommands.h"

#include "document/CGDoc.h"
#include "grid/ui/ClassCommandRules.h"
#include "grid/ui/ClassView.h"
#include "grid/ui/ClassViewRegistry.h"
#include "grid/ui/ContextBarButtons.h"
#include "platform/AppState.h"
#include "platform/Clock.h"
#include "platform/Profile.h"
#include "platform/Prompt.h"
#include "reports/ReportKind.h"
#include "reports/ui/CGBReportKindPane.h"
#include "reports/ui/ReportCommands.h"
#include "resources/CommandIds.h"
#include "shell/ClassWindow.h"
#include "shell/DialogRunner.h"
#include "shell/ShellTexts.h"
#include "studentreports/MissingAssignmentReport.h"
#include "studentreports/ReportCard1.h"
#include "studentreports/ReportCard2.h"
#include "studentreports/StudentAttendanceReport.h"
#include "studentreports/SubjectSelection.h"
#include "studentreports/ui/CGBDialogStudentAttendReportDates.h"
#include "studentreports/ui/CGBMissingAssignmentReport.h"
#include "studentreports/ui/ReportCard2DialogSteps.h"
#include "widgets/CGBDialogCalendar.h"

#include <algorithm>

namespace {

// Flips a switch of the profile.
void FlipCardSwitch(ProfileKey key)
{
    // Any nonzero value counts as on, so a stored 2 flips to 0 and the next flip gives 1. Without
    // a profile nothing happens.
    if (Profile* profile = AppState::Global().profile)
        profile->Set(key, profile->Int(key) != 0 ? 0 : 1);
}

bool CardSwitchOn(ProfileKey key)
{
    // A missing profile reads as off, which makes the button texts offer Display.
    const Profile* profile = AppState::Global().profile;
    return profile && profile->Int(key) != 0;
}

// The day picked in the calendar titled `title`; none when the teacher cancels.
std::optional<QDate> PickReportDay(QWidget* parent, const QString& title)
{
    CGBDialogCalendar calendar(parent);
    calendar.SetCaption(title);
    if (DialogRunner::Exec(calendar) != QDialog::Accepted)
        return std::nullopt;
    // The calendar can be accepted with no day picked, which means today. Today comes from the
    // application's clock when there is one, turned from epoch seconds into a local date, else
    // from the system. So nullopt is left to mean a cancel and nothing else.
    if (calendar.Picked())
        return calendar.Picked();
    const Clock* clock = AppState::Global().clock;
    return clock ? QDateTime::fromSecsSinceEpoch(clock->Now()).date() : QDate::currentDate();
}

} // namespace

StudentCardCommands::StudentCardCommands(ClassWindow& frame)
    : m_frame(frame)
{
    const auto open = ClassCommandRules::ClassOpen(frame);
    // Both kinds of report card #1 share the terms button, so either one in front enables it.
    const auto card1 = [this] { return InFront({&ReportCard1::Kind(), &ReportCard1::StandardsKind()}) != nullptr; };
    SetRows({
        {.id = ID_REPORT_CARD2, .run = [this] { OnReportCard2(); }, .enabled = open},
        {.id = ID_MISSING_ASSIGNMENTS_REPORT, .run = [this] { OnMissingAssignments(); }, .enabled = open},
        {.id = ID_ATTENDANCE_STUDENT_REPORT, .run = [this] { OnStudentAttendanceReport(); }, .enabled = open},
        {.id = IDC_CONFIGURE_REPORT_CARD2,
            .run = [this] { OnConfigureReportCard2(); },
            .enabled = [this] { return InFront({&ReportCard2::Kind()}) != nullptr; }},
        {.id = IDC_DISPLAY_TERMS,
            .run = [this] { OnDisplayTerms(); },
            .enabled = card1,
            .text =
                [] {
                    // The text names what the next click does, so it is the opposite of the
                    // switch's present state.
                    return CardSwitchOn(ProfileKey::ReportCardPreviousTerms) ? QStringLiteral("Hide Terms")
                                                                              : QStringLiteral("Display Terms");
                }},
        {.id = IDC_DISPLAY_LATE_INCOMPLETE,
            .run = [this] { OnDisplayLateIncomplete(); },
            .enabled = [this] { return InFront({&MissingAssignmentReport::Kind()}) != nullptr; },
            .text =
                [] {
                    return CardSwitchOn(ProfileKey::ReportLateIncomplete)
                        ? QStringLiteral("Hide Late and Incomplete Assignments")
                        : QStringLiteral("Display Late and Incomplete Assignments");
                }},
    });
}

const ReportKind* StudentCardCommands::InFront(std::initializer_list<const ReportKind*> kinds) const
{
    const std::optional<ReportCommands::Shown> shown = ReportCommands::ReportShown(m_frame);
    if (!shown)
        return nullptr;
    // Kinds are compared by address, not by content, so the list must hold the same objects that
    // the shown report points to. The result is the matching entry, which lets a caller with
    // several kinds learn which one is in front.
    const auto found = std::find(kinds.begin(), kinds.end(), shown->kind);
    return found != kinds.end() ? *found : nullptr;
}

bool StudentCardCommands::Refused(const ReportKind& kind) const
{
    // The kind judges the request the window would make right now; an empty text means it has no
    // objection.
    const QString refusal = kind.RefusalOf(ReportCommands::WindowRequest(m_frame, kind));
    if (refusal.isEmpty())
        return false;
    if (Prompt* prompt = AppState::Global().prompt)
        prompt->Inform(ShellTexts::kProgramTitle, refusal, Prompt::Icon::Warning);
    // The refusal stands even when there is no prompt to show it.
    return true;
}

void StudentCardCommands::OnReportCard2()
{
    const ReportKind& kind = ReportCard2::Kind();
    AppState& state = AppState::Global();
    // The refusal is tested before any question, so the teacher does not fill in settings for a
    // report that cannot show.
    if (Refused(kind) || !state.profile)
        return;
    // The card's settings and the school's name as the profile holds them now.
    state.ReadProfileAfresh();
    ReportCard2DialogSteps steps(&m_frame, m_frame.Program());
    ReportCard2Settings::Open(steps, *state.profile, *m_frame.Document(), state.schoolName);
    ReportCommands::ShowView(m_frame, kind.command);
}

void StudentCardCommands::OnConfigureReportCard2()
{
    AppState& state = AppState::Global();
    if (!state.profile)
        return;
    // This has to come before the settings are opened, since both the profile and the school's
    // name passed below are taken from the state it refreshes.
    state.ReadProfileAfresh();
    ReportCard2DialogSteps steps(&m_frame, m_frame.Program());
    ReportCard2Settings::Configure(steps, *state.profile, *m_frame.Document(), state.schoolName);
    ReportCommands::ShowView(m_frame, ReportCard2::Kind().command);
}

void StudentCardCommands::OnDisplayTerms()
{
    // The kind found is shown again below by its own command, so the standards card comes back as
    // the standards card and not as the plain one.
    const ReportKind* card = InFront({&ReportCard1::Kind(), &ReportCard1::StandardsKind()});
    if (!card)
        return;
    FlipCardSwitch(ProfileKey::ReportCardPreviousTerms);
    ReportCommands::ShowView(m_frame, card->command);
}

void StudentCardCommands::OnMissingAssignments()
{
    CGDoc& doc = *m_frame.Document();
    // The dialog starts from the class's present selection, and a cancel leaves that selection
    // alone.
    CGBMissingAssignmentReport dialog(SubjectSelection::Names(doc), SubjectSelection::Of(doc), &m_frame);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    SubjectSelection::Apply(doc, dialog.Selected());
    ReportCommands::ShowView(m_frame, MissingAssignmentReport::Kind().command);
}

void StudentCardCommands::OnDisplayLateIncomplete()
{
    if (!InFront({&MissingAssignmentReport::Kind()}))
        return;
    FlipCardSwitch(ProfileKey::ReportLateIncomplete);
    ReportCommands::ShowView(m_frame, MissingAssignmentReport::Kind().command);
}

void StudentCardCommands::OnStudentAttendanceReport()
{
    const ReportKind& kind = StudentAttendanceReport::Kind();
    if (Refused(kind))
        return;
    CGBDialogStudentAttendReportDates dates(&m_frame);
    if (DialogRunner::Exec(dates) != QDialog::Accepted)
        return;
    ReportRequest request = ReportCommands::WindowRequest(m_frame, kind);
    // Any other choice keeps the days that WindowRequest put in the request.
    if (dates.DateChoice() == 1) {
        const std::optional<QDate> first = PickReportDay(&m_frame, QStringLiteral("Set Starting Date"));
        // The second calendar opens only after the first was accepted. An empty last day therefore
        // covers a cancel of either one, and a last day that is set proves the first is set too.
        const std::optional<QDate> last = first ? PickReportDay(&m_frame, QStringLiteral("Set Ending Date")) : std::nullopt;
        if (!last)
            return;
        request.firstDay = *first;
        request.lastDay = *last;
    }
    const ClassView* registered = ClassViewRegistry::Installed().ForCommand(kind.command);
    if (!registered)
        return;
    // The view of the days chosen: the registry's view with the range in its request.
    ClassView view = *registered;
    // The request is captured by value because the view may build its widget after this handler
    // has returned.
    view.makeWidget = [&kind, request](ClassWindow& frame) -> QWidget* {
        // Makes the request anew from the window each time it is called and carries over only the
        // two chosen days. The other fields follow the window, while the range stays as the
        // teacher set it.
        const auto now = [&kind, request, &frame] {
            ReportRequest days = ReportCommands::WindowRequest(frame, kind);
            days.firstDay = request.firstDay;
            days.lastDay = request.lastDay;
            return days;
        };
        return CGBReportKindPane::Following(new CGBReportKindPane(kind, request, frame), frame, now);
    };
    m_frame.ShowClassView(view);
}
