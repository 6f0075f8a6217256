#include "seating/ui/SeatingViews.h"

#include "resources/CommandIds.h"
#include "seating/SeatRandom.h"
#include "seating/ui/CGBClassroomPane.h"
#include "seating/ui/ClassroomLook.h"
#include "shell/ClassWindow.h"
#include "shell/ContextBarTable.h"

#include <chrono>

namespace {

SeatRandom* s_random = nullptr;

} // namespace

std::vector<ClassView> SeatingViews::Entries()
{
    ClassView classroom = ClassView::Tool(QStringLiteral("Seating Chart"), CONTEXT_BAR_SEATING, ID_CLASS_SEATING_CHART);
    classroom.makeWidget = [](ClassWindow& frame) -> QWidget* {
        const ClassroomLook look = ClassroomLook::FromApplication();
        // The classroom takes the place of the grid in the class window.
        const auto* area = qobject_cast<const QWidget*>(frame.View(VIEW_GRID));
        auto* classroom = new CGBClassroomPane(*frame.Document(), look, Random(),
            CGBClassroomPane::ScreenOf(area ? *area : static_cast<const QWidget&>(frame), look.font));
        // Students added, deleted or imported take their seats, or leave them, at once.
        QObject::connect(&frame, &ClassWindow::ClassRefreshed, classroom, &CGBClassroomPane::FollowRoster);
        QObject::connect(&frame, &ClassWindow::StudentNamesChanged, classroom, &CGBClassroomPane::RefreshSeatNames);
        // The pop-up menus' categories and a seat's Student Information go the class
        // window's way.
        QObject::connect(classroom, &CGBClassroomPane::CommandChosen, &frame, [&frame](int id) { frame.RouteCommand(id); });
        return classroom;
    };
    return {classroom};
}

void SeatingViews::UseRandom(SeatRandom* random)
{
    s_random = random;
}

SeatRandom& SeatingViews::Random()
{
    if (s_random)
        return *s_random;
    static SeatRandom own(ClockSeed());
    return own;
}

unsigned SeatingViews::ClockSeed()
{
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return unsigned(std::uint64_t(ticks) ^ (std::uint64_t(ticks) >> 32));
}
