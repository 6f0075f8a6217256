#include "support/TestEnvironment.h"

#include "catalog/ProgramReportKinds.h"
#include "reports/ReportKinds.h"

namespace {

// Every test program has the program's report kinds, as the program has them once it is
// put together; a test installs its own on top.
const bool kProgramKindsHandedIn = (ReportKinds::UseProgramKinds(ProgramReportKinds::All()), true);

} // namespace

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
