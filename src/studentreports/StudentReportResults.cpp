/*
 * Keeps the outcome of each report in run order and filters that one list into the names and
 * messages a caller asks for. The lists are built afresh on each call, and a student with several
 * entries of the wanted outcome is named once for each of them.
 */
#include "studentreports/StudentReportResults.h"

#include <algorithm>

// The error text and the run's end of this object stay as they were. The argument must be another
// object, because a vector cannot insert a range of its own elements.
void StudentReportResults::Append(const StudentReportResults& later)
{
    m_entries.insert(m_entries.end(), later.m_entries.begin(), later.m_entries.end());
    m_sentTo << later.m_sentTo;
}

QStringList StudentReportResults::Names(std::initializer_list<Outcome> outcomes) const
{
    QStringList names;
    for (const Entry& entry : m_entries) {
        if (std::find(outcomes.begin(), outcomes.end(), entry.outcome) != outcomes.end())
            names << entry.name;
    }
    return names;
}

QStringList StudentReportResults::NotAttemptedFor(bool stopped) const
{
    QStringList names;
    for (const Entry& entry : m_entries) {
        const bool notAttempted = entry.outcome == Outcome::Skipped || entry.outcome == Outcome::NotAttempted;
        // The detail text alone tells a stopped student from the others: "stopped" matches true,
        // "not ticked" matches false, and a skipped entry counts as left out.
        if (notAttempted && (entry.outcome == Outcome::NotAttempted && entry.detail == kStopped) == stopped)
            names << entry.name;
    }
    return names;
}

QStringList StudentReportResults::NotAttemptedWithReasons() const
{
    QStringList names;
    for (const Entry& entry : m_entries) {
        if (entry.outcome != Outcome::Skipped && entry.outcome != Outcome::NotAttempted)
            continue;
        names << (entry.detail.isEmpty() ? entry.name : QStringLiteral("%1 (%2)").arg(entry.name, entry.detail));
    }
    return names;
}

QStringList StudentReportResults::WithoutAverage() const
{
    QStringList names;
    for (const Entry& entry : m_entries) {
        if (entry.withoutAverage)
            names << entry.name;
    }
    return names;
}

QString StudentReportResults::RefusalMessage() const
{
    QStringList lines;
    for (const Entry& entry : m_entries) {
        if (entry.outcome == Outcome::Refused)
            lines << QStringLiteral("%1: %2").arg(entry.name, entry.detail);
    }
    return lines.isEmpty() ? QString() : QStringLiteral("These reports were not printed:\n") + lines.join(QLatin1Char('\n'));
}

QString StudentReportResults::LastProblem() const
{
    // Searching from the back makes the first match the latest problem.
    const auto last = std::find_if(m_entries.rbegin(), m_entries.rend(),
        [](const Entry& entry) {
            return entry.outcome == Outcome::Refused || entry.outcome == Outcome::Failed
                || entry.outcome == Outcome::Unanswered;
        });
    return last == m_entries.rend() ? QString() : last->detail;
}
