#include "platform/AppState.h"

AppState& AppState::Global()
{
    static AppState state;
    return state;
}
