/*
 * Builds the class, the report kind and the mail settings that mail tests share. One table of
 * students drives the class: its length sets the number of students and its rows give their names
 * and addresses, graded or not. The graded variant hands its scores to the builder before the
 * class is built and calculates the grades afterwards.
 */
#include "support/MailTestClass.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "model/FormatHelpers.h"
#include "model/CGBSubject.h"
#include "model/GradeCalculator.h"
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

// The order here is the row order of the built class and of the scores given to
// GradedMailTestClass. A new row makes both classes one student larger.
constexpr MailTestStudent kMailTestStudents[] = {
    {"Smith, Ann", "ann.mom@home.test", "ann.dad@home.test"},
    {"Lopez, Ana", "", "ana.parent@home.test"},
    {"Brown, Bob", "bob@home.test", "refused@home.test"},
    {"Green, Cy", "not-an-address", ""},
    {"White, Di", "same@home.test", "SAME@home.test"},
};

QString MailTestStudentName(const ReportRequest& request)
{
    // The request must carry a class, and its student must be an index into that class's students.
    return request.doc->m_students[std::size_t(request.student)]->GetName();
}

} // namespace

namespace {

std::unique_ptr<CGDoc> MailTestClassOf(const ClassBuilder& builder)
{
    auto doc = builder.Build();
    doc->m_info.className = QStringLiteral("Algebra");
    // Row i overwrites student i, so the builder must have been asked for at least as many
    // students as the table has rows.
    for (std::size_t i = 0; i < std::size(kMailTestStudents); ++i) {
        CGBStudentRecord& student = *doc->m_students[i];
        student.SetName(QLatin1String(kMailTestStudents[i].name));
        student.m_email = QLatin1String(kMailTestStudents[i].first);
        student.m_email2 = QLatin1String(kMailTestStudents[i].second);
    }
    return doc;
}

} // namespace

std::unique_ptr<CGDoc> MailTestClass()
{
    return MailTestClassOf(ClassBuilder().Students(int(std::size(kMailTestStudents))));
}

std::unique_ptr<CGDoc> GradedMailTestClass(const std::vector<QString>& scores)
{
    ClassBuilder builder;
    builder.Students(int(std::size(kMailTestStudents))).Categories(1).Assignments(1).NoScores().Maximum(1, 0, QStringLiteral("100"));
    for (std::size_t row = 0; row < scores.size(); ++row) {
        // Skipping an empty text leaves that student without a score. With {"90", ""}, row 0 gets
        // 90 and rows 1 to 4 get nothing, since rows past the end of the list are not scored
        // either.
        if (!scores[row].isEmpty())
            builder.Score(1, int(row), 0, scores[row]);
    }
    auto doc = MailTestClassOf(builder);
    GradeOptions options;
    // The calculation must run through without a question, as no one is there to answer.
    options.askQuestions = false;
    for (const auto& subject : doc->m_subjects)
        GradeCalculator::Calculate(*doc, *subject, options, false);
    return doc;
}

const ReportKind& MailTestReport()
{
    // Made on the first call and kept until the program ends, so the returned reference stays
    // valid and each caller gets the same object.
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
            // "Smith, Ann" is turned round to "Ann Smith", then the space becomes an underscore,
            // which gives Ann_Smith_Report.html.
            return NameFirstLast(MailTestStudentName(request)).replace(QLatin1Char(' '), QLatin1Char('_'))
                   + QStringLiteral("_Report.html");
        },
        .mail = {.place = 2, .title = QStringLiteral("Parent Letter")},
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
    // User and password come from the server's own constants, the same ones it is started with, so
    // the two sides cannot drift apart.
    settings.username = QString::fromLatin1(RecordingSmtpServer::kUser);
    settings.password = QString::fromLatin1(RecordingSmtpServer::kPassword);
    settings.Write(profile, passwords);
}
