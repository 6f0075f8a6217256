#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>
#include <vector>

// Calls that wait for something to be done: once it is, each is posted to the thread of its
// context, to run at that thread's next idle moment; none whose context is gone by then.
class WaitingCalls
{
public:
    void Add(QObject& context, std::function<void()> call);
    // Posts every call waiting and forgets them.
    void Post();

private:
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_calls;
};
