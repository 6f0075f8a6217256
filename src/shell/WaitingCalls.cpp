/*
 * Keeps calls with guarded contexts; Post empties the list first, then starts a zero-delay timer
 * for each living context.
 */
#include "shell/WaitingCalls.h"

#include <QTimer>

void WaitingCalls::Add(QObject& context, std::function<void()> call)
{
    m_calls.emplace_back(&context, std::move(call));
}

void WaitingCalls::Post()
{
    for (auto& [context, call] : std::exchange(m_calls, {})) {
        if (context)
            QTimer::singleShot(0, context, std::move(call));
    }
}
