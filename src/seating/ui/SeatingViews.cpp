#include "seating/ui/SeatingViews.h"

#include "resources/CommandIds.h"
#include "resources/CommandTable.h"
#include "seating/SeatRandom.h"
#include "seating/ui/CGBClassroomPane.h"
#include "seating/ui/ClassroomLook.h"
#include "shell/ClassWindow.h"
#include "shell/ContextBarTable.h"

#include <chrono>

std::vector<ClassView> SeatingViews::Entries(SeatRandom& random)
{
    ClassView classroom = ClassView::Tool(QStringLiteral("Seating Chart"), CONTEXT_BAR_SEATING, ID_CLASS_SEATING_CHART);
    classroom.makeWidget = [&random](ClassWindow& frame) -> QWidget* {
        const ClassroomLook look = ClassroomLook::FromProgram(frame.Program());
        // The classroom takes the place of the grid in the class window.
        const auto* area = qobject_cast<const QWidget*>(frame.View(VIEW_GRID));
        auto* classroom = new CGBClassroomPane(*frame.Document(), look, random, &frame,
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

unsigned SeatingViews::ClockSeed()
{
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return unsigned(std::uint64_t(ticks) ^ (std::uint64_t(ticks) >> 32));
}

std::vector<ContextBarDef> SeatingViews::Bars()
{
    // Its three drop-downs open the menus of the same numbers.
    return {
        {CONTEXT_BAR_SEATING, 59393,
            {{QStringLiteral("Alphabetize"), ID_SEATS_ALPHABETIZE},
                {QStringLiteral("Ability Group"), ID_SEATS_ABILITY_GROUP},
                {QStringLiteral("Randomize"), ID_SEATS_RANDOMIZE},
                {QStringLiteral("Arrangement"), MENU_SEATS_ARRANGEMENT, MENU_SEATS_ARRANGEMENT},
                {QStringLiteral("Display Assignment"), MENU_SEATS_ASSIGNMENT, MENU_SEATS_ASSIGNMENT},
                {QStringLiteral("Attendance"), MENU_SEATS_ATTENDANCE, MENU_SEATS_ATTENDANCE},
                {QStringLiteral("Show/Hide Grades"), ID_SEATS_SHOW_HIDE_GRADES},
                {QStringLiteral("Small/Large Seats"), ID_SEATS_SMALL_LARGE},
                {QStringLiteral("Add Students"), ID_CLASS_ADD_STUDENTS},
                {QStringLiteral("Delete Student"), ID_CLASS_DELETE_STUDENT}}},
    };
}
