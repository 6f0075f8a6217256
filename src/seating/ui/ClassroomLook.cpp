/*
 * Fills the look with the main frame's font and built-in colours, then replaces all four colours
 * with the shared brushes when program services are given.
 */
#include "seating/ui/ClassroomLook.h"

#include "shell/CGApp.h"
#include "shell/CMainFrame.h"

ClassroomLook ClassroomLook::FromProgram(const ProgramServices* program)
{
    ClassroomLook look;
    look.font = CMainFrame::BaseFont();
    look.classroom = CGApp::kClassroom;
    look.seat = CGApp::kSeat;
    if (program) {
        const ProgramServices::SharedBrushes& brushes = program->Brushes();
        look.classroom = brushes.classroom;
        look.seat = brushes.seat;
        look.red = brushes.red;
        look.blue = brushes.blue;
    }
    return look;
}
