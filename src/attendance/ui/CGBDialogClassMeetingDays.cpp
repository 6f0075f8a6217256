/*
 * Shows a check box for each weekday and turns the boxes back into a MeetingDays. The constructor
 * walks the table in the order shown but stores each box under its weekday index, so Result can
 * copy the states straight across by index.
 */
#include "attendance/ui/CGBDialogClassMeetingDays.h"

#include "widgets/DialogButtons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The boxes in the order shown, Monday first, with their ids and weekday indexes.
struct DayBox {
    const char* id;
    const char* text;
    std::size_t weekday;
};

constexpr DayBox kDayBoxes[] = {
    {"1147", "Monday", 1},
    {"1148", "Tuesday", 2},
    {"1149", "Wednesday", 3},
    {"1150", "Thursday", 4},
    {"1151", "Friday", 5},
    {"1152", "Saturday", 6},
    {"1153", "Sunday", 0},
};

} // namespace

CGBDialogClassMeetingDays::CGBDialogClassMeetingDays(const MeetingDays& days, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("300"));
    setWindowTitle(QStringLiteral("Class Meeting Days"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Check the days your class meets."), this));
    for (const DayBox& day : kDayBoxes) {
        auto* box = new QCheckBox(QLatin1String(day.text), this);
        box->setObjectName(QLatin1String(day.id));
        box->setChecked(days[day.weekday]);
        // Sunday is shown last yet goes to index 0. The table must name each index from 0 to 6
        // once, because Result dereferences every element and a weekday left out would still be a
        // null pointer.
        m_boxes[day.weekday] = box;
        layout->addWidget(box);
    }
    layout->addWidget(DialogButtons::Named(this, QStringLiteral("NEXT >>"), QStringLiteral("Cancel")));
}

MeetingDays CGBDialogClassMeetingDays::Result() const
{
    MeetingDays days{};
    for (std::size_t i = 0; i < kWeekdays; ++i)
        days[i] = m_boxes[i]->isChecked();
    return days;
}
