#pragma once

#include "grid/ui/ClassWindowFeatures.h"
#include "net/web/WebSession.h"
#include "seating/SeatRandom.h"

#include <vector>

// The program's features, each listed here once: the command set it gives every class
// window, the views its tabs show and the context bars of those views. The program, marklow-print and the window tests hold
// one while class windows open; it installs the features and takes them out when it goes.
// It owns the web session that the windows' web commands, Delete Selected Student and
// Class Information (the teacher's web login) use, which the program sets up for its run
// (WebClientStart), and the one generator every classroom orders its seats from, so that
// two orders drawn in the same second still differ.
class ClassFeatures
{
public:
    // The classrooms draw from a generator of the features' own, seeded from the clock.
    ClassFeatures();
    // The classrooms draw from `seats` (tests pass a seeded one), which must outlive the
    // features.
    explicit ClassFeatures(SeatRandom& seats);
    ~ClassFeatures();
    ClassFeatures(const ClassFeatures&) = delete;
    ClassFeatures& operator=(const ClassFeatures&) = delete;

    // The command sets, the web commands with `web`, which must outlive the windows.
    static std::vector<ClassWindowFeatures::CommandSetMaker> CommandSets(WebSession& web);
    // The views of the features, the report tabs of the report kinds installed now; the
    // classrooms draw from `seats`, which must outlive the views.
    static std::vector<ClassView> Views(SeatRandom& seats);
    // The context bars of the features' views.
    static std::vector<ContextBarDef> Bars();

    WebSession& Web() { return m_web; }

private:
    // The views, the program's report kinds handed to ReportKinds first.
    static std::vector<ClassView> ProgramViews(SeatRandom& seats);

    explicit ClassFeatures(SeatRandom* seats);

    const ClassWindowFeatures* m_before;
    SeatRandom m_ownSeats;
    SeatRandom& m_seats;
    WebSession m_web;
    ClassWindowFeatures m_features;
};
