#include "platform/AppState.h"

// The program's one state. Only the programs (the window side, marklow-tool, the tests and
// benchmarks that stand in for them) link it: the core reads the program it is handed.
AppState& AppState::Global()
{
    static AppState state;
    return state;
}
