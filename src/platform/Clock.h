#pragma once

#include <cstdint>

// The source of the current time, injected so that dates and backup names are testable.
class Clock
{
public:
    virtual ~Clock() = default;
    // Seconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t Now() const = 0;

    // The system clock.
    static const Clock& System();
};

// A clock that stands still at a chosen time.
class FixedClock : public Clock
{
public:
    explicit FixedClock(std::int64_t now)
        : m_now(now)
    {
    }
    std::int64_t Now() const override { return m_now; }
    void Set(std::int64_t now) { m_now = now; }

private:
    std::int64_t m_now;
};
