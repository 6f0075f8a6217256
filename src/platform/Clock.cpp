/*
 * Supplies the shared clock, built on first use, that reads the system time through Qt.
 */
#include "platform/Clock.h"

#include <QDateTime>

namespace {

class SystemClock : public Clock
{
public:
    std::int64_t Now() const override { return QDateTime::currentSecsSinceEpoch(); }
};

} // namespace

const Clock& Clock::System()
{
    static const SystemClock clock;
    return clock;
}
