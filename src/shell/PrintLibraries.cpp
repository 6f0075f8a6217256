#include "shell/PrintLibraries.h"

#include "shell/WaitingCalls.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QLibraryInfo>
#include <QTimer>

#include <future>

namespace {

// The work that waits for the load, on the program's thread; the loader tells it once the
// libraries are loaded.
class Waiting : public QObject
{
public:
    bool loaded = false;
    WaitingCalls works;

    void Loaded()
    {
        loaded = true;
        works.Post();
    }
};

// Lives on the program's thread; kept for the program's life, since the loader may still
// tell it as the program ends.
Waiting& Waiters()
{
    static auto* waiting = [] {
        auto* made = new Waiting;
        if (const QCoreApplication* app = QCoreApplication::instance())
            made->moveToThread(app->thread());
        return made;
    }();
    return *waiting;
}

// Starts the loader. Where a program object exists, its end waits for the loader, so that
// the loader never runs on while Qt's own state is freed.
std::shared_future<void> StartLoading()
{
    std::shared_future<void> loading = std::async(std::launch::async, [waiting = &Waiters()] {
        const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/printsupport"));
        for (const QString& name : plugins.entryList(QDir::Files))
            QLibrary(plugins.filePath(name)).load();
        if (QCoreApplication::instance())
            QMetaObject::invokeMethod(waiting, [waiting] { waiting->Loaded(); }, Qt::QueuedConnection);
    }).share();
    if (QCoreApplication::instance())
        qAddPostRoutine(&PrintLibraries::Wait);
    return loading;
}

const std::shared_future<void>& Loading()
{
    static const std::shared_future<void> loaded = StartLoading();
    return loaded;
}

} // namespace

void PrintLibraries::Load()
{
    Loading();
}

void PrintLibraries::Wait()
{
    Loading().wait();
}

void PrintLibraries::WhenLoaded(QObject& context, std::function<void()> work)
{
    Load();
    Waiting& waiting = Waiters();
    if (waiting.loaded) {
        QTimer::singleShot(0, &context, std::move(work));
        return;
    }
    waiting.works.Add(context, std::move(work));
}
