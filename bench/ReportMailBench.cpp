#include "BenchStudentPage.h"
#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "net/mail/MailContext.h"
#include "net/mail/MailSession.h"
#include "net/mail/ReportMail.h"
#include "net/secrets/PasswordStore.h"
#include "reports/CGBHTMLFile.h"
#include "reports/ReportKind.h"
#include "reports/ReportKinds.h"
#include "reports/ReportRequest.h"
#include "studentreports/StudentReportRun.h"
#include "support/ClassBuilder.h"
#include "support/TestEnvironment.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <thread>

namespace {

// An SMTP server on a free loopback port that takes every message of one client at once
// and keeps nothing, so that what is measured is the program's side.
class SinkSmtpServer
{
public:
    SinkSmtpServer()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(m_listener, 1) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~SinkSmtpServer()
    {
        ::shutdown(m_listener, SHUT_RDWR);
        ::close(m_listener);
        if (m_thread.joinable())
            m_thread.join();
    }
    int Port() const { return m_port; }

private:
    void Serve()
    {
        const int client = ::accept(m_listener, nullptr, nullptr);
        if (client < 0)
            return;
        Say(client, "220 sink\r\n");
        QByteArray pending;
        bool inData = false;
        char buffer[65536];
        for (;;) {
            const ssize_t got = ::read(client, buffer, sizeof buffer);
            if (got <= 0)
                break;
            pending.append(buffer, got);
            if (!Answer(client, pending, inData))
                break;
        }
        ::close(client);
    }
    // Answers every whole command or message in `pending`; false after QUIT.
    static bool Answer(int client, QByteArray& pending, bool& inData)
    {
        for (;;) {
            const qsizetype end = pending.indexOf(inData ? "\r\n.\r\n" : "\r\n");
            if (end < 0)
                return true;
            const QByteArray command = pending.left(end).toUpper();
            pending.remove(0, end + (inData ? 5 : 2));
            if (inData) {
                inData = false;
                Say(client, "250 OK queued\r\n");
            } else if (command.startsWith("DATA")) {
                inData = true;
                Say(client, "354 go on\r\n");
            } else if (command.startsWith("QUIT")) {
                Say(client, "221 bye\r\n");
                return false;
            } else {
                Say(client, "250 OK\r\n");
            }
        }
    }
    static void Say(int client, const char* reply)
    {
        const std::size_t length = std::strlen(reply);
        if (::write(client, reply, length) != ssize_t(length))
            return;
    }

    int m_listener = -1;
    int m_port = 0;
    std::thread m_thread;
};

} // namespace

// Email Student Reports of a class of N students over one connection to a local server that
// takes everything at once: each student's page made, written to the run's private folder
// (on the disk of the working folder), attached and sent. The counter is the time per student.
// It leaves out what a teacher's run also waits for: the page is a fake one-table page of a
// one-assignment class (not the Student Report of a real class), and the connection has
// neither TLS nor AUTH, to an in-process sink that answers at once. `scripts/bench-table.sh`
// times `marklow-tool email-reports` of the 1,000 x 500 class end to end (STARTTLS + AUTH to
// tests/net/smtp_server.py) beside its CPU time.
static void BM_ReportMailStudentReports(benchmark::State& state)
{
    const int students = int(state.range(0));
    qputenv("MARKLOW_NO_KEYRING", "1");
    TestEnvironment env;
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QDir::currentPath().toLocal8Bit());
    const std::unique_ptr<PasswordStore> passwords = PasswordStore::ForProfile(env.profile(), nullptr);
    const MailContext context{.profile = env.profile(), .passwords = *passwords, .teacherName = QStringLiteral("Ann Ames")};
    std::unique_ptr<CGDoc> doc = ClassBuilder().Students(students).Categories(1).Assignments(1).Build();
    for (int row = 0; row < students; ++row)
        doc->m_students[std::size_t(row)]->m_email = QStringLiteral("parent%1@home.example").arg(row);
    ReportRequest request;
    request.doc = doc.get();
    int sent = 0;
    for (auto _ : state) {
        SinkSmtpServer server;
        MailSettings settings;
        settings.name = QStringLiteral("Ann Ames");
        settings.address = QStringLiteral("ann@school.example");
        settings.host = QStringLiteral("127.0.0.1");
        settings.port = server.Port();
        settings.authMethod = CQubSMTPConnection::AUTH_NONE;
        const std::unique_ptr<MailSession> session = MailSession::Connect(settings, context);
        if (!session)
            break;
        StudentReportRun run(*doc, {&BenchStudentKind()}, std::vector<bool>(std::size_t(students), true), request);
        sent = int(ReportMail::Send(*session, run, QStringLiteral("A report is attached."), nullptr).Successful().size());
    }
    qputenv("TMPDIR", oldTemp);
    if (sent != students)
        state.SkipWithError("not every page was mailed");
    state.counters["per_student"] = benchmark::Counter(
        double(students), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReportMailStudentReports)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The printing part of the run above: each student's page made and its bytes taken, nothing
// written or sent; the run's time beyond it is what mailing costs.
static void BM_ReportMailPagesOnly(benchmark::State& state)
{
    class PageBytes : public StudentReportOutput
    {
    public:
        Form Takes() const override { return Form::Page; }
        Delivery Take(const StudentReport& report) override
        {
            benchmark::DoNotOptimize(report.page->FileBytes());
            return {};
        }
    };
    const int students = int(state.range(0));
    std::unique_ptr<CGDoc> doc = ClassBuilder().Students(students).Categories(1).Assignments(1).Build();
    ReportRequest request;
    request.doc = doc.get();
    for (auto _ : state) {
        StudentReportRun run(*doc, {&BenchStudentKind()}, std::vector<bool>(std::size_t(students), true), request);
        PageBytes output;
        run.Deliver(output, nullptr);
    }
    state.counters["per_student"] = benchmark::Counter(
        double(students), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReportMailPagesOnly)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
