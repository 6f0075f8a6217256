#pragma once

#include "shell/CMainFrame.h"
#include "shell/ExitSequence.h"

#include <QTest>

// File > Exit as the teacher chooses it, with the events turned until the program has ended
// or the exit was cancelled; false when neither came within 10 s.
inline bool EndProgram(CMainFrame& frame)
{
    frame.close();
    return QTest::qWaitFor([&frame] { return frame.Exit().Ended() || !frame.Exit().Requested(); }, 10000);
}
