#pragma once

#include "platform/AppState.h"
#include "platform/Clock.h"
#include "platform/Profile.h"
#include "support/ScriptedPrompt.h"

#include <QTemporaryDir>

#include <memory>

// Installs a fresh application state for one test: an empty profile in a temporary
// folder, a scripted prompt and a fixed clock. The previous state comes back on exit.
class TestEnvironment
{
public:
    // 2024-03-05 12:00 UTC, a Tuesday.
    static constexpr std::int64_t kDefaultNow = 1709640000;

    TestEnvironment();
    ~TestEnvironment();

    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    Profile& profile() { return *m_profile; }
    ScriptedPrompt& prompt() { return m_prompt; }
    FixedClock& clock() { return m_clock; }
    QString dir() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Profile> m_profile;
    ScriptedPrompt m_prompt;
    FixedClock m_clock{kDefaultNow};
    AppState m_saved;
};
