#pragma once

#include "platform/JobProgress.h"

// A progress that lets a job take `steps` steps and stops it at the next, as Cancel does.
class StoppingProgress : public JobProgress
{
public:
    explicit StoppingProgress(int steps)
        : m_left(steps)
    {
    }
    void Begin(int) override {}
    bool Step() override { return --m_left >= 0; }
    bool Stopped() const override { return m_left < 0; }

private:
    int m_left;
};
