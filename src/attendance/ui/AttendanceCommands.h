#pragma once

#include "shell/CommandSet.h"

class CChildFrame;

// The Attendance menu's items of a class with attendance: "Attendance Summary" and one
// item per month, named after the month; a class without attendance months shows none.
// They show the attendance views, which are not built yet.
class AttendanceCommands : public CommandSet
{
public:
    explicit AttendanceCommands(CChildFrame& frame);
};
