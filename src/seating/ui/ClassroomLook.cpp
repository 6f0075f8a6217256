#include "seating/ui/ClassroomLook.h"

#include "shell/CGApp.h"
#include "shell/CMainFrame.h"

ClassroomLook ClassroomLook::FromApplication()
{
    ClassroomLook look;
    look.font = CMainFrame::BaseFont();
    look.classroom = CGApp::kClassroom;
    look.seat = CGApp::kSeat;
    if (const CGApp* app = CGApp::Instance()) {
        look.classroom = app->Brushes().classroom;
        look.seat = app->Brushes().seat;
        look.red = app->Brushes().red;
        look.blue = app->Brushes().blue;
    }
    return look;
}
