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
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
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

    // File > Open of the class file, the open dialog up for `choosing` before it gives the
    // file (the program's loop runs meanwhile, as under a modal dialog); the window made,
    // not painted yet. False when no window came.
    bool Choose(std::chrono::milliseconds choosing = std::chrono::milliseconds(0))
    {
        m_choosing = choosing;
        m_prompt.QueueFileName(m_path);
        return Router().Run(ID_FILE_OPEN) && Window() != nullptr;
    }

    // Runs what the open posted: the window is painted.
    bool Painted()
    {
        QApplication::processEvents();
        return Window() != nullptr;
    }

    // The wall clock in nanoseconds when the open dialog gave the file.
    qint64 ChosenAt() const { return m_chosenAt; }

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
    // The open dialog as the teacher uses it: up a while, then the file chosen; every
    // message goes to the environment's prompt.
    class ChoosingPrompt : public Prompt
    {
    public:
        explicit ChoosingPrompt(ProgramWithClassFile& program)
            : m_program(program)
        {
        }
        void QueueFileName(const QString& path) { m_program.m_env.prompt().QueueFileName(path); }
        Answer Ask(const QString& title, const QString& text, Icon icon, Buttons buttons) override
        {
            return m_program.m_env.prompt().Ask(title, text, icon, buttons);
        }
        std::optional<QString> AskFileName(const FileRequest& request) override
        {
            if (m_program.m_choosing.count() > 0) {
                QEventLoop dialog;
                QTimer::singleShot(m_program.m_choosing, &dialog, &QEventLoop::quit);
                dialog.exec();
            }
            m_program.m_chosenAt = Now();
            return m_program.m_env.prompt().AskFileName(request);
        }

    private:
        ProgramWithClassFile& m_program;
    };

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
    ChoosingPrompt m_prompt{*this};
    std::chrono::milliseconds m_choosing{0};
    qint64 m_chosenAt = 0;
    CGApp m_app{CGApp::Services{&m_env.profile(), &m_prompt, &m_env.clock(), nullptr}};
    QString m_webId;
    ClassWindowManager m_documents{[this] { return m_app.MainFrame(); }, m_webId};
};
