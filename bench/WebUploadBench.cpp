#include "BenchStudentPage.h"
#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "net/secrets/PasswordStore.h"
#include "net/web/PresetWebSteps.h"
#include "net/web/WebContext.h"
#include "net/web/WebSession.h"
#include "net/web/WebSignIn.h"
#include "net/web/WebUploads.h"
#include "reports/CGBHTMLFile.h"
#include "reports/ReportKind.h"
#include "reports/ReportKinds.h"
#include "reports/ReportRequest.h"
#include "support/ClassBuilder.h"
#include "support/TestEnvironment.h"
#include "support/WebTestService.h"

#include <benchmark/benchmark.h>

namespace {

const std::vector<const ReportKind*>& BenchStudentKinds()
{
    static const std::vector<const ReportKind*> kinds = {&BenchStudentKind()};
    return kinds;
}

} // namespace

// Upload Student Reports for a class of N students to the local test service over HTTPS:
// each page laid out in memory and posted, one request per student. The counter is the
// time per student, which stays flat as the class grows. It leaves out what a teacher's
// upload also waits for: the page is a fake one-table page of a one-assignment class (not
// the Student Report of a real class), and the enrolment of the class is not timed.
// `scripts/bench-table.sh` times `marklow-tool web enrol` and `web upload student` of the
// 1,000 x 500 class end to end (tests/net/web_service.py) beside their CPU time.
static void BM_WebUploadStudentReports(benchmark::State& state)
{
    const int students = int(state.range(0));
    qputenv("MARKLOW_NO_KEYRING", "1");
    TestEnvironment env;
    WebTestService service;
    const std::unique_ptr<PasswordStore> passwords = PasswordStore::ForProfile(env.profile(), nullptr);
    WebSession session;
    service.Serve(session, passwords.get());
    const WebContext web{session, AppState::Global()};
    ReportKinds::Install(&BenchStudentKinds());
    AppState::Global().teacherName = QStringLiteral("Ann Ames");
    std::unique_ptr<CGDoc> doc = ClassBuilder().Students(students).Categories(1).Assignments(1).Build();
    doc->m_info.className = QStringLiteral("Algebra");
    doc->m_info.termName = QStringLiteral("Term 3");
    for (int row = 0; row < students; ++row)
        doc->m_students[std::size_t(row)]->m_email = QStringLiteral("parent%1@home.example").arg(row);
    PresetWebSteps steps;
    steps.signUp = WebSteps::SignUp{QStringLiteral("ms.ames@school.example"), QStringLiteral("Pa55 word"),
        QStringLiteral("Pa55 word")};
    if (!WebSignIn(*doc, steps, web).UpdateStudentWebAccounts()) {
        state.SkipWithError("the class could not be enrolled");
        return;
    }
    for (auto _ : state)
        WebUploads(*doc, steps, web).UploadReports(WebUploads::Reports::StudentReports, 0);
    if (steps.results.empty() || steps.results.back().Successful().size() != students)
        state.SkipWithError("not every page was posted");
    state.counters["per_student"] = benchmark::Counter(
        double(students), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    ReportKinds::Install(nullptr);
}
BENCHMARK(BM_WebUploadStudentReports)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
