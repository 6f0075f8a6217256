#include "platform/AppState.h"

#include "platform/ActivePane.h"

AppState& AppState::Global()
{
    static AppState state;
    return state;
}

void AppState::NotifyModified()
{
    if (ActivePane* pane = Global().activePane)
        pane->SetModified(true);
}
