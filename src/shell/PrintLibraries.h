#pragma once

#include <QObject>

#include <functional>

// The libraries of the print plugins, loaded on a thread of their own once per program:
// their load (the plugin, the printing system's client library) is most of what the first
// printer costs. They stay loaded, so a printer made afterwards finds them. While the
// loader maps them, the program's thread waits on each page of fresh memory it touches,
// so work that meets much fresh memory waits for the load instead (IdleWork).
class PrintLibraries
{
public:
    // Starts the load unless it has started.
    static void Load();
    // Returns once the libraries are loaded, starting the load.
    static void Wait();
    // Calls `work` on the program's thread once the libraries are loaded (at the next idle
    // moment when they are), starting the load; never once `context` is gone.
    static void WhenLoaded(QObject& context, std::function<void()> work);
};
