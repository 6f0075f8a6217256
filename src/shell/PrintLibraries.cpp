#include "shell/PrintLibraries.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPointer>
#include <QTimer>

#include <future>
#include <utility>
#include <vector>

namespace {

// The work that waits for the load, on the program's thread; the loader tells it once the
// libraries are loaded.
class Waiting : public QObject
{
public:
    bool loaded = false;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> works;

    void Loaded()
    {
        loaded = true;
        for (auto& [context, work] : works) {
            if (context)
                QTimer::singleShot(0, context, std::move(work));
        }
        works.clear();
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

const std::shared_future<void>& Loading()
{
    static const std::shared_future<void> loaded = std::async(std::launch::async, [waiting = &Waiters()] {
        const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/printsupport"));
        for (const QString& name : plugins.entryList(QDir::Files))
            QLibrary(plugins.filePath(name)).load();
        if (QCoreApplication::instance())
            QMetaObject::invokeMethod(waiting, [waiting] { waiting->Loaded(); }, Qt::QueuedConnection);
    }).share();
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
    waiting.works.emplace_back(&context, std::move(work));
}
