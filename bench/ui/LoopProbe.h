#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The CPU time of this thread in milliseconds.
inline double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// How long a key pressed at some moment would have waited for the event loop: the gap
// between two ticks of a zero timer, in milliseconds, as the clock on the wall and as the
// program's thread worked (the wall time of a loaded machine adds the time other programs
// had the core).
struct Wait {
    double wall = 0;
    double cpu = 0;
};

// The program's own event loop as the teacher meets it, watched while it runs: a zero timer
// ticks at each turn of the loop, so the longest gap between two ticks is the longest the
// loop was held between two events (a paint, a key, a step of idle work). Counting begins
// at the first turn after a window's next paint, or at once.
class LoopProbe : public QObject
{
public:
    explicit LoopProbe(QWidget* paintedFirst = nullptr)
    {
        m_counting = paintedFirst == nullptr;
        if (paintedFirst)
            paintedFirst->installEventFilter(this);
        m_paintedFirst = paintedFirst;
        m_probe.setInterval(0);
        QObject::connect(&m_probe, &QTimer::timeout, [this] { Tick(); });
    }

    // Runs the loop until `done` says so (looked at each turn, once counting; the gap that
    // follows is counted too) or `limit` has passed; false at the limit.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
    {
        QEventLoop loop;
        bool finishing = false;
        m_done = [&loop, &done, &finishing] {
            if (finishing)
                loop.quit();
            finishing = done();
        };
        bool finished = true;
        QTimer::singleShot(limit, &loop, [&loop, &finished] {
            finished = false;
            loop.quit();
        });
        m_clock.start();
        m_cpu = ThreadCpuMs();
        m_probe.start();
        loop.exec();
        m_probe.stop();
        m_done = nullptr;
        return finished;
    }

    void RunFor(std::chrono::milliseconds span)
    {
        RunUntil([] { return false; }, span);
    }

    // The gaps counted, in the order they came.
    const std::vector<Wait>& Waits() const { return m_waits; }
    Wait Longest() const
    {
        Wait longest;
        for (const Wait& wait : m_waits) {
            longest.wall = std::max(longest.wall, wait.wall);
            longest.cpu = std::max(longest.cpu, wait.cpu);
        }
        return longest;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_paintedFirst && event->type() == QEvent::Paint) {
            m_paintedFirst->removeEventFilter(this);
            m_painted = true;
        }
        return false;
    }

private:
    void Tick()
    {
        const double now = ThreadCpuMs();
        if (m_counting)
            m_waits.push_back({double(m_clock.nsecsElapsed()) / 1e6, now - m_cpu});
        // The gap that holds the paint is the open's; the next ones are the loop's after it.
        m_counting = m_counting || m_painted;
        m_clock.restart();
        m_cpu = now;
        if (m_counting && m_done)
            m_done();
    }

    QPointer<QWidget> m_paintedFirst;
    bool m_painted = false;
    bool m_counting = false;
    QTimer m_probe;
    QElapsedTimer m_clock;
    double m_cpu = 0;
    std::function<void()> m_done;
    std::vector<Wait> m_waits;
};

// A Down key pressed every 7 ms on a widget, from a thread of its own as the display's
// keys come, whatever the program's loop is doing: how long each waited until the widget
// got it, in milliseconds. The keys begin after a window's next paint.
class DownKeys : public QObject
{
public:
    DownKeys(QWidget& target, QWidget& paintedFirst)
        : m_target(&target)
        , m_paintedFirst(&paintedFirst)
    {
        target.installEventFilter(this);
        paintedFirst.installEventFilter(this);
        m_clock.start();
        m_thread = std::thread([this] {
            while (!m_stop.load()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(7));
                if (!m_pressing.load())
                    continue;
                const std::lock_guard<std::mutex> guard(m_lock);
                m_posted.push_back(m_clock.nsecsElapsed());
                QCoreApplication::postEvent(m_target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
            }
        });
    }

    ~DownKeys() override { Stop(); }

    DownKeys(const DownKeys&) = delete;
    DownKeys& operator=(const DownKeys&) = delete;

    // Stops pressing; the keys still on their way are dropped uncounted.
    void Stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_paintedFirst)
            m_paintedFirst->removeEventFilter(this);
        if (m_target) {
            m_target->removeEventFilter(this);
            QCoreApplication::removePostedEvents(m_target, QEvent::KeyPress);
        }
    }

    // The longest wait of a key, in milliseconds.
    double Longest() const { return m_waits.empty() ? 0.0 : *std::max_element(m_waits.begin(), m_waits.end()); }
    std::size_t Count() const { return m_waits.size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_paintedFirst && event->type() == QEvent::Paint)
            m_pressing = true;
        if (watched != m_target)
            return false;
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Down)
            return false;
        qint64 posted = 0;
        {
            const std::lock_guard<std::mutex> guard(m_lock);
            if (m_posted.empty())
                return false;
            posted = m_posted.front();
            m_posted.pop_front();
        }
        m_waits.push_back(double(m_clock.nsecsElapsed() - posted) / 1e6);
        return false;
    }

private:
    QPointer<QWidget> m_target;
    QPointer<QWidget> m_paintedFirst;
    std::atomic<bool> m_pressing{false};
    QElapsedTimer m_clock;
    std::mutex m_lock;
    std::deque<qint64> m_posted;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::vector<double> m_waits;
};
