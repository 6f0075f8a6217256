#include "shell/RunningCommand.h"

#include "shell/WaitingCalls.h"

namespace {

struct Commands {
    int running = 0;
    WaitingCalls held;
};

// The program's thread's: commands and its event loop are that thread's alone.
Commands& Running()
{
    static Commands commands;
    return commands;
}

} // namespace

RunningCommand::RunningCommand()
{
    ++Running().running;
}

RunningCommand::~RunningCommand()
{
    Commands& commands = Running();
    if (--commands.running == 0)
        commands.held.Post();
}

bool RunningCommand::Any()
{
    return Running().running > 0;
}

bool RunningCommand::Hold(QObject& context, std::function<void()> call)
{
    Commands& commands = Running();
    if (commands.running == 0)
        return false;
    // Posted once the commands have ended, the call is held again if another command has
    // begun before it came.
    commands.held.Add(context, [&context, call = std::move(call)] {
        if (!Hold(context, call))
            call();
    });
    return true;
}
