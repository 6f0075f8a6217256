#include "support/MailTestClass.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "model/FormatHelpers.h"
#include "net/mail/MailSettings.h"
#include "reports/CGBHTMLFile.h"
#include "reports/ReportRequest.h"
#include "resources/ContextBarIds.h"
#include "support/ClassBuilder.h"
#include "support/RecordingSmtpServer.h"

namespace {

struct MailTestStudent {
    const char* name;
    const char* first;
    const char* second;
};

constexpr MailTestStudent kMailTestStudents[] = {
    {"Smith, Ann", "ann.mom@home.test", "ann.dad@home.test"},
    {"Lopez, Ana", "", "ana.parent@home.test"},
    {"Brown, Bob", "bob@home.test", "refused@home.test"},
    {"Green, Cy", "not-an-address", ""},
    {"White, Di", "same@home.test", "SAME@home.test"},
};

QString MailTestStudentName(const ReportRequest& request)
{
    return request.doc->m_students[std::size_t(request.student)]->GetName();
}

} // namespace

std::unique_ptr<CGDoc> MailTestClass()
{
    auto doc = ClassBuilder().Students(int(std::size(kMailTestStudents))).Build();
    doc->m_info.className = QStringLiteral("Algebra");
    for (std::size_t i = 0; i < std::size(kMailTestStudents); ++i) {
        CGBStudentRecord& student = *doc->m_students[i];
        student.SetName(QLatin1String(kMailTestStudents[i].name));
        student.m_email = QLatin1String(kMailTestStudents[i].first);
        student.m_email2 = QLatin1String(kMailTestStudents[i].second);
    }
    return doc;
}

const ReportKind& MailTestReport()
{
    static const ReportKind kind{
        .name = QStringLiteral("letter"),
        .description = QStringLiteral("a page of one student for the mail tests"),
        .tab = QStringLiteral("Parent Letter"),
        .contextBar = CONTEXT_BAR_STUDENT_CARD,
        .options = ReportKind::kStudent,
        .scope = ReportKind::Scope::Student,
        .layout = [](const ReportRequest&, const TextMeasurer&, const PageMetrics&) { return ReportLayout(); },
        .writePage = [](CGBHTMLFile& html, const ReportRequest& request) {
            html.WriteLines(QStringLiteral("Report of ") + MailTestStudentName(request));
        },
        .pageName = [](const ReportRequest& request) {
            return NameFirstLast(MailTestStudentName(request)).replace(QLatin1Char(' '), QLatin1Char('_'))
                   + QStringLiteral("_Report.html");
        },
    };
    return kind;
}

void WriteMailTestSettings(Profile& profile, PasswordStore& passwords, int port)
{
    MailSettings settings;
    settings.name = QStringLiteral("Ms Teacher");
    settings.address = QStringLiteral("teacher@school.test");
    settings.host = QStringLiteral("localhost");
    settings.port = port;
    settings.ssl = true;
    settings.username = QString::fromLatin1(RecordingSmtpServer::kUser);
    settings.password = QString::fromLatin1(RecordingSmtpServer::kPassword);
    settings.Write(profile, passwords);
}
