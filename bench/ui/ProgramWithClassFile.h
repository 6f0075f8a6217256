#pragma once

#include "bench/ClassGenerator.h"
#include "classwindow/ClassWindowManager.h"
#include "document/CGDoc.h"
#include "grid/ui/CChildFrame.h"
#include "platform/AppState.h"
#include "resources/CommandIds.h"
#include "shell/CGApp.h"
#include "shell/CMainFrame.h"
#include "shell/CommandRouter.h"
#include "shell/RecentFileList.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <benchmark/benchmark.h>

#include <thread>

// The program started without a class, its main window shown, and a class file stored
// with Auto Calculate off, as marklow_generate_class writes it, that the open dialog chooses.
class ProgramWithClassFile
{
public:
    // The teacher opened the class last time the program ran: it heads the recent files.
    struct OpenedBefore {};

    explicit ProgramWithClassFile(const benchmark::State& state)
        : ProgramWithClassFile(state, false)
    {
    }

    ProgramWithClassFile(const benchmark::State& state, OpenedBefore)
        : ProgramWithClassFile(state, true)
    {
    }

    ~ProgramWithClassFile() { Close(); }

    ProgramWithClassFile(const ProgramWithClassFile&) = delete;
    ProgramWithClassFile& operator=(const ProgramWithClassFile&) = delete;

    // File > Open of the class file, up to its window painted.
    bool Open()
    {
        return Choose() && Painted();
    }

    // File > Open of the class file; the window made, not painted yet. False when no window
    // came.
    bool Choose()
    {
        m_env.prompt().QueueFileName(m_path);
        return Router().Run(ID_FILE_OPEN) && Window() != nullptr;
    }

    // File > Open with the dialog cancelled.
    bool Cancel()
    {
        return Router().Run(ID_FILE_OPEN);
    }

    // Runs what the open posted: the window is painted.
    bool Painted()
    {
        QApplication::processEvents();
        return Window() != nullptr;
    }

    // File > Save of the class in front, up to its window painted again.
    bool Save()
    {
        const bool ran = Router().Run(ID_FILE_SAVE);
        QApplication::processEvents();
        return ran && m_env.prompt().Messages().empty();
    }

    // Closes the class window; the class is unchanged, so nothing asks.
    void Close()
    {
        m_app.MainFrame()->MdiArea()->closeAllSubWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    CChildFrame* Window()
    {
        QMdiSubWindow* window = m_app.MainFrame()->MdiArea()->currentSubWindow();
        return window ? qobject_cast<CChildFrame*>(window->widget()) : nullptr;
    }

    // The wall clock of the benchmark, in nanoseconds.
    static qint64 Now() { return Clock().nsecsElapsed(); }

private:
    ProgramWithClassFile(const benchmark::State& state, bool openedBefore)
        : m_path(m_env.dir() + QStringLiteral("/class.mkb"))
    {
        AppState::Global().autoCalculate = false;
        // Made on a thread of its own, whose cells' memory is its own: the program's thread
        // meets the class first when it opens the file, as a program does.
        std::thread([this, shape = ClassShape::FiveWeightedCategories(int(state.range(0)), int(state.range(1)))] {
            ClassGenerator::Generate(shape)->OnSaveDocument(m_path);
        }).join();
        if (openedBefore)
            RecentFileList(m_env.profile()).Add(m_path);
        m_app.SetSplashEnabled(false);
        m_app.InitInstance({});
        m_app.SetDocumentManager(&m_documents);
        CMainFrame& main = *m_app.MainFrame();
        main.showNormal();
        main.resize(1280, 900);
        QApplication::processEvents();
    }

    static QElapsedTimer& Clock()
    {
        static QElapsedTimer clock = [] {
            QElapsedTimer started;
            started.start();
            return started;
        }();
        return clock;
    }

    CommandRouter& Router() { return m_app.MainFrame()->Router(); }

    TestEnvironment m_env;
    QString m_path;
    CGApp m_app{CGApp::Services{&m_env.profile(), &m_env.prompt(), &m_env.clock(), nullptr}};
    QString m_webId;
    ClassWindowManager m_documents{[this] { return m_app.MainFrame(); }, m_webId};
};
