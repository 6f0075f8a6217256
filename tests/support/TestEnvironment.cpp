#include "support/TestEnvironment.h"

TestEnvironment::TestEnvironment()
    : m_profile(std::make_unique<Profile>(m_dir.filePath(QStringLiteral("profile.ini"))))
    , m_saved(AppState::Global())
{
    AppState& state = AppState::Global();
    state = AppState{};
    state.profile = m_profile.get();
    state.prompt = &m_prompt;
    state.clock = &m_clock;
}

TestEnvironment::~TestEnvironment()
{
    AppState::Global() = m_saved;
}
