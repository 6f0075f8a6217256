#include "MailTestFile.h"
#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "net/mail/MailSession.h"
#include "net/mail/MailSettings.h"
#include "net/mail/MailRecipients.h"
#include "net/mail/MessageMail.h"
#include "net/mail/PresetMailSteps.h"
#include "net/mail/ReportMail.h"
#include "net/secrets/PasswordStore.h"
#include "platform/JobProgress.h"
#include "reports/ReportKinds.h"
#include "reports/ReportRequest.h"
#include "studentreports/SubjectReport.h"
#include "support/MailTestClass.h"
#include "support/RecordingSmtpServer.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// What one recorded message came to: its recipient, subject line, text and attachment.
struct Mailed {
    QString to;
    QString subject;
    QString text;
    QString attachmentName;
    QString attachment;
};

QString MailPartPayload(const QJsonObject& part)
{
    return QString::fromLatin1(QByteArray::fromBase64(part.value(QStringLiteral("payload")).toString().toLatin1()));
}

// The subject line of a message's header, its encoded words (RFC 2047, Q or B) decoded.
QString DecodedSubject(const QByteArray& data)
{
    const QByteArray header = data.left(data.indexOf("\r\n\r\n")).replace("\r\n ", " ");
    QByteArray subject;
    for (const QByteArray& line : header.split('\n')) {
        if (line.startsWith("Subject: "))
            subject = line.mid(9).trimmed();
    }
    QString decoded;
    static const QRegularExpression word(QStringLiteral("=\\?([^?]+)\\?([QqBb])\\?([^?]*)\\?="));
    for (const QRegularExpressionMatch& match : word.globalMatch(QString::fromLatin1(subject))) {
        QByteArray text = match.captured(3).toLatin1();
        if (match.captured(2).toUpper() == QLatin1String("B"))
            text = QByteArray::fromBase64(text);
        else
            text = QByteArray::fromPercentEncoding(text.replace('_', ' '), '=');
        decoded += match.captured(1).toLower() == QLatin1String("utf-8") ? QString::fromUtf8(text) : QString::fromLatin1(text);
    }
    return decoded;
}

Mailed ReadMailed(const QJsonObject& message)
{
    Mailed mailed;
    mailed.subject = DecodedSubject(QByteArray::fromBase64(message.value(QStringLiteral("data")).toString().toLatin1()));
    const QJsonArray to = message.value(QStringLiteral("rcpt_tos")).toArray();
    mailed.to = to.isEmpty() ? QString() : to[0].toString();
    for (const QJsonValue& value : message.value(QStringLiteral("parts")).toArray()) {
        const QJsonObject part = value.toObject();
        if (part.value(QStringLiteral("filename")).isString()) {
            mailed.attachmentName = part.value(QStringLiteral("filename")).toString();
            mailed.attachment = MailPartPayload(part);
        } else {
            mailed.text = MailPartPayload(part);
        }
    }
    return mailed;
}

// Stops the run after a number of students, and notes the private folders that the run's
// pages are written into and how they may be read.
class StoppingProgress : public JobProgress
{
public:
    StoppingProgress(int stopAfter, QStringList& folders)
        : m_stopAfter(stopAfter)
        , m_folders(folders)
    {
    }
    void Begin(int) override {}
    bool Step() override
    {
        for (const QFileInfo& folder : QDir(QDir::tempPath()).entryInfoList({QStringLiteral("marklow-mail-*")}, QDir::Dirs))
            m_folders << QStringLiteral("%1 %2").arg(folder.fileName()).arg(int(folder.permissions() & 0x0fff), 0, 16);
        m_stopped = m_stopped || m_steps++ >= m_stopAfter;
        return !m_stopped;
    }
    bool Stopped() const override { return m_stopped; }

private:
    int m_stopAfter;
    int m_steps = 0;
    bool m_stopped = false;
    QStringList& m_folders;
};

class ProgressSteps : public PresetMailSteps
{
public:
    int stopAfter = 1000;
    QStringList folders;
    std::unique_ptr<JobProgress> Progress(const QString&) override
    {
        return std::make_unique<StoppingProgress>(stopAfter, folders);
    }
};

class MailRunTest : public ::testing::Test
{
protected:
    MailRunTest()
    {
        qputenv("MARKLOW_NO_KEYRING", "1");
        QDir(env.dir()).mkdir(QStringLiteral("tmp"));
        m_oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QDir(env.dir()).filePath(QStringLiteral("tmp")).toLocal8Bit());
        kinds = {&MailTestReport()};
        ReportKinds::Install(&kinds);
        passwords = PasswordStore::ForProfile(env.profile(), nullptr);
        WriteMailTestSettings(env.profile(), *passwords, server.Port());
    }
    ~MailRunTest() override
    {
        ReportKinds::Install(nullptr);
        qputenv("TMPDIR", m_oldTmp);
        qunsetenv("MARKLOW_NO_KEYRING");
    }

    // The test's profile, password store and clock, signed by Ms Teacher, asking through
    // `prompt`.
    MailContext Context(Prompt* prompt)
    {
        return MailContext{.profile = env.profile(),
            .passwords = *passwords,
            .teacherName = teacherName,
            .prompt = prompt,
            .clock = env.clock()};
    }
    ReportMail Reports(Prompt* prompt) { return Made<ReportMail>(prompt); }
    ReportMail Reports() { return Reports(&env.prompt()); }
    MessageMail Messages(Prompt* prompt) { return Made<MessageMail>(prompt); }
    MessageMail Messages() { return Messages(&env.prompt()); }
    template <class Mail>
    Mail Made(Prompt* prompt)
    {
        Mail mail(*doc, steps, Context(prompt));
        mail.SetCaFile(RecordingSmtpServer::CaFile());
        return mail;
    }
    ReportRequest Request() const { return ReportRequest::For(*doc, 0, AppState::Global()); }
    // Email Student Reports' request of any kind: the first subject's.
    ReportMail::RequestFor Requests() const
    {
        return [this](const ReportKind&) { return Request(); };
    }

    std::vector<Mailed> Sent() const
    {
        std::vector<Mailed> sent;
        for (const QJsonObject& message : server.Messages())
            sent.push_back(ReadMailed(message));
        return sent;
    }
    // How many messages each address got.
    std::map<QString, int> Counts() const
    {
        std::map<QString, int> counts;
        for (const Mailed& mailed : Sent())
            ++counts[mailed.to];
        return counts;
    }
    // A temporary folder that is a file: no folder can be made in it, and no page written.
    void TemporaryFolderIsAFile()
    {
        const QString notAFolder = WriteMailTestFile(env.dir(), QStringLiteral("not-a-folder"), QByteArray());
        qputenv("TMPDIR", notAFolder.toLocal8Bit());
    }
    QStringList LeftInTemp() const { return QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

    TestEnvironment env;
    RecordingSmtpServer server{RecordingSmtpServer::Options::With(RecordingSmtpServer::Tls::Implicit)};
    std::unique_ptr<CGDoc> doc = MailTestClass();
    std::vector<const ReportKind*> kinds;
    std::unique_ptr<PasswordStore> passwords;
    ProgressSteps steps;
    QString teacherName = QStringLiteral("Ms Teacher");
    QByteArray m_oldTmp;
};

} // namespace

TEST_F(MailRunTest, EachParentGetsTheirOwnChildsPageOncePerDistinctAddress)
{
    steps.uncheckedStudents = {4};
    steps.reportText = QStringLiteral("Dear parent,\nsee the page.");
    env.prompt().QueueAnswer(Prompt::Answer::Ok);  // the refused address's error box
    env.prompt().QueueAnswer(Prompt::Answer::Yes); // the teacher's copy
    Reports().MailClass(MailTestReport(), Request());

    const std::vector<Mailed> sent = Sent();
    ASSERT_EQ(sent.size(), 5u); // Ann twice, Ana once, Bob once, the teacher's copy
    const std::map<QString, QString> childOf = {{QStringLiteral("ann.mom@home.test"), QStringLiteral("Smith, Ann")},
        {QStringLiteral("ann.dad@home.test"), QStringLiteral("Smith, Ann")},
        {QStringLiteral("ana.parent@home.test"), QStringLiteral("Lopez, Ana")},
        {QStringLiteral("bob@home.test"), QStringLiteral("Brown, Bob")}};
    for (const Mailed& mailed : sent) {
        if (mailed.to == QLatin1String("teacher@school.test"))
            continue;
        ASSERT_TRUE(childOf.count(mailed.to)) << mailed.to.toStdString();
        EXPECT_TRUE(mailed.attachment.contains(QStringLiteral("Report of ") + childOf.at(mailed.to))) << mailed.to.toStdString();
        EXPECT_TRUE(mailed.text.contains(QStringLiteral("see the page.")));
        EXPECT_TRUE(mailed.text.endsWith(QStringLiteral("\r\rMs Teacher")) || mailed.text.contains(QStringLiteral("Ms Teacher")));
    }
    const std::map<QString, int> counts = Counts();
    EXPECT_EQ(counts.at(QStringLiteral("ann.mom@home.test")), 1);
    EXPECT_EQ(counts.at(QStringLiteral("ann.dad@home.test")), 1);
    EXPECT_EQ(counts.at(QStringLiteral("ana.parent@home.test")), 1);
    EXPECT_EQ(ReadMailed(server.Messages()[0]).attachmentName, QStringLiteral("Ann_Smith_Report.html"));

    ASSERT_EQ(steps.results.size(), 1u);
    const MailSteps::Results& results = steps.results[0];
    EXPECT_EQ(results.Successful(), QStringList({QStringLiteral("Ann Smith"), QStringLiteral("Ana Lopez"), QStringLiteral("Bob Brown")}));
    EXPECT_EQ(results.Unsuccessful(), QStringList({QStringLiteral("Bob Brown (refused@home.test)")}));
    EXPECT_EQ(results.NotAttempted(), QStringList({QStringLiteral("Cy Green"), QStringLiteral("Di White")}));
    ASSERT_FALSE(env.prompt().Messages().empty());
    EXPECT_TRUE(env.prompt().Messages()[0].text.contains(QStringLiteral("refused a recipient")))
        << env.prompt().Messages()[0].text.toStdString();

    const Mailed copy = sent.back();
    EXPECT_EQ(copy.to, QStringLiteral("teacher@school.test"));
    EXPECT_TRUE(copy.text.startsWith(QStringLiteral("Email sent to the following: Ann Smith, Ana Lopez, Bob Brown.'\r\n'")))
        << copy.text.toStdString();

    // The pages lay in a folder only the teacher may read, and it is gone.
    ASSERT_FALSE(steps.folders.isEmpty());
    EXPECT_TRUE(steps.folders.front().endsWith(QStringLiteral(" 700"))) << steps.folders.front().toStdString();
    EXPECT_TRUE(LeftInTemp().isEmpty()) << LeftInTemp().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(server.Lines().contains(QStringLiteral("QUIT")));
}

// A student who gets no message is listed by the name the lists show and the true reason:
// archived (whatever the addresses), no address typed, or addresses that are none.
TEST_F(MailRunTest, AStudentNotMailedIsListedWithTheTrueReason)
{
    doc->m_students[1]->m_email2.clear();                          // Ana: nothing typed
    doc->m_students[2]->m_email = QStringLiteral("bob-at-home");     // Bob: two that are none
    doc->m_students[2]->m_email2 = QStringLiteral("bob.home.test");
    doc->m_students[4]->SetArchived(true);                           // Di: valid addresses
    env.prompt().QueueAnswer(Prompt::Answer::No); // no teacher's copy
    Reports().MailClass(MailTestReport(), Request());

    ASSERT_EQ(steps.results.size(), 1u);
    EXPECT_EQ(steps.results[0].Successful(), QStringList({QStringLiteral("Ann Smith")}));
    EXPECT_EQ(steps.results[0].NotAttemptedWithReasons(),
        QStringList({QStringLiteral("Ana Lopez (no parent address)"),
            QStringLiteral("Bob Brown (the addresses \"bob-at-home\" and \"bob.home.test\" are not e-mail addresses)"),
            QStringLiteral("Cy Green (the address \"not-an-address\" is not an e-mail address)"),
            QStringLiteral("Di White (archived)")}));
}

// The recipients' rows of E-Mail Message name an archived student without the archive mark.
TEST_F(MailRunTest, TheRecipientsRowsNameAnArchivedStudentWithoutTheMark)
{
    doc->m_students[4]->SetArchived(true);
    const std::vector<MailSteps::StudentRow> rows = MailRecipients::EveryStudent(*doc);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[4].name, QStringLiteral("White, Di"));
    EXPECT_EQ(doc->m_students[4]->GetName(), QStringLiteral("@White, Di"));
}

TEST_F(MailRunTest, CancelStopsTheRunCleanlyAfterTheStudentInHand)
{
    steps.stopAfter = 1;
    env.prompt().QueueAnswer(Prompt::Answer::No);
    Reports().MailStudentReports(Requests());
    EXPECT_EQ(Counts(), (std::map<QString, int>{{QStringLiteral("ann.mom@home.test"), 1}, {QStringLiteral("ann.dad@home.test"), 1}}));
    ASSERT_EQ(steps.results.size(), 1u);
    EXPECT_EQ(steps.results[0].Successful(), QStringList({QStringLiteral("Ann Smith")}));
    EXPECT_EQ(steps.results[0].NotAttempted().size(), 4);
    EXPECT_TRUE(LeftInTemp().isEmpty());
    EXPECT_TRUE(server.Lines().contains(QStringLiteral("QUIT")));
}

TEST_F(MailRunTest, APageThatCannotBeWrittenIsNeverMailed)
{
    TemporaryFolderIsAFile();
    env.prompt().QueueAnswer(Prompt::Answer::No);
    Reports().MailClass(MailTestReport(), Request());
    EXPECT_TRUE(server.Messages().isEmpty());
    ASSERT_EQ(steps.results.size(), 1u);
    EXPECT_TRUE(steps.results[0].Successful().isEmpty());
    EXPECT_EQ(steps.results[0].Unsuccessful().size(), 4);
}

TEST_F(MailRunTest, TheTeachersCopyOfOneStudentListsExactlyTheAddressesSent)
{
    env.prompt().QueueAnswer(Prompt::Answer::Ok);
    env.prompt().QueueAnswer(Prompt::Answer::Yes);
    ReportRequest request = Request();
    request.student = 2; // Bob: one address sent, one refused
    Reports().MailStudent(MailTestReport(), request);
    const std::vector<Mailed> sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].to, QStringLiteral("bob@home.test"));
    EXPECT_TRUE(sent[0].attachment.contains(QStringLiteral("Report of Brown, Bob")));
    EXPECT_TRUE(sent[1].text.startsWith(QStringLiteral("Email sent to the following: bob@home.test'\r\n'"))) << sent[1].text.toStdString();

    // A student without an address is asked for one, which is kept in the class.
    steps.parentAddress = QStringLiteral("cy.parent@home.test");
    env.prompt().QueueAnswer(Prompt::Answer::No);
    request.student = 3;
    Reports().MailStudent(MailTestReport(), request);
    EXPECT_EQ(doc->m_students[3]->m_email, QStringLiteral("cy.parent@home.test"));
    EXPECT_EQ(Sent().back().to, QStringLiteral("cy.parent@home.test"));
}

// E-Mail Student's subject is the page's file name; a class run's is the name without
// its extension.
TEST_F(MailRunTest, EMailStudentsSubjectIsThePagesFileName)
{
    ReportRequest request = Request();
    request.student = 1; // Lopez, Ana: one address
    env.prompt().QueueAnswer(Prompt::Answer::No);
    Reports().MailStudent(MailTestReport(), request);
    steps.uncheckedStudents = {0, 2, 4};
    env.prompt().QueueAnswer(Prompt::Answer::No);
    Reports().MailClass(MailTestReport(), request);
    const std::vector<Mailed> sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].subject, QStringLiteral("Ana_Lopez_Report.html"));
    EXPECT_EQ(sent[0].attachmentName, QStringLiteral("Ana_Lopez_Report.html"));
    EXPECT_EQ(sent[1].subject, QStringLiteral("Ana_Lopez_Report"));
}

TEST_F(MailRunTest, AMessageGoesOnceToEachDistinctAddressWithItsFile)
{
    steps.message = MailSteps::Message{QStringLiteral("Field trip"), QStringLiteral("Bring lunch."),
        QDir(env.dir()).filePath(QStringLiteral("trip.txt"))};
    QFile file(steps.message->attachmentPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Leaves at nine.");
    file.close();
    // Ana's only address is her second; left as shown, it is not copied into the first.
    steps.typedAddresses = {{3, QStringLiteral("cy.home@home.test")}};
    env.prompt().QueueAnswer(Prompt::Answer::Ok);
    env.prompt().QueueAnswer(Prompt::Answer::No);
    Messages().MailMessage();

    const std::map<QString, int> counts = Counts();
    EXPECT_EQ(counts.at(QStringLiteral("ana.parent@home.test")), 1);
    EXPECT_EQ(counts.at(QStringLiteral("same@home.test")), 1);
    EXPECT_EQ(counts.count(QStringLiteral("SAME@home.test")), 0u);
    EXPECT_EQ(counts.at(QStringLiteral("cy.home@home.test")), 1);
    EXPECT_TRUE(doc->m_students[1]->m_email.isEmpty());
    for (const Mailed& mailed : Sent()) {
        EXPECT_EQ(mailed.attachmentName, QStringLiteral("trip.txt")) << mailed.to.toStdString() << mailed.text.toStdString();
        EXPECT_EQ(mailed.attachment, QStringLiteral("Leaves at nine."));
        EXPECT_TRUE(mailed.text.contains(QStringLiteral("Bring lunch.")));
    }
    ASSERT_EQ(steps.results.size(), 1u);
    EXPECT_EQ(steps.results[0].Successful().size(), 5);
    EXPECT_EQ(steps.results[0].Unsuccessful(), QStringList({QStringLiteral("Bob Brown (refused@home.test)")}));
}

TEST_F(MailRunTest, TheClassFileGoesOnlyOnceSavedAndItsAddressIsRemembered)
{
    steps.classFileAddress = QStringLiteral("office@school.test");
    Messages().MailClassFile();
    EXPECT_TRUE(server.Messages().isEmpty());
    ASSERT_FALSE(env.prompt().Messages().empty());
    EXPECT_EQ(env.prompt().Messages().back().text, QStringLiteral("Please save this class before continuing."));

    const QString path = QDir(env.dir()).filePath(QStringLiteral("Algebra.mkb"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("class bytes");
    file.close();
    doc->SetPathName(path);
    env.prompt().QueueAnswer(Prompt::Answer::Yes);
    Messages().MailClassFile();
    const std::vector<Mailed> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].to, QStringLiteral("office@school.test"));
    EXPECT_EQ(sent[0].attachment, QStringLiteral("class bytes"));
    EXPECT_TRUE(sent[0].text.startsWith(QStringLiteral("Algebra is attached.")));
    EXPECT_EQ(env.profile().GetString(QStringLiteral("Email"), QStringLiteral("FileAddrs")), QStringLiteral("office@school.test"));

    // No to the file named: the file chosen goes, still under this class's name, and comes
    // back for the window to open.
    const QString other = QDir(env.dir()).filePath(QStringLiteral("Geometry.mkb"));
    QFile otherFile(other);
    ASSERT_TRUE(otherFile.open(QIODevice::WriteOnly));
    otherFile.write("other bytes");
    otherFile.close();
    env.prompt().QueueAnswer(Prompt::Answer::No);
    env.prompt().QueueFileName(other);
    EXPECT_EQ(Messages().MailClassFile(), other);
    ASSERT_EQ(Sent().size(), 2u);
    EXPECT_EQ(Sent()[1].attachment, QStringLiteral("other bytes"));
    EXPECT_TRUE(Sent()[1].text.startsWith(QStringLiteral("Algebra is attached.")));
}

TEST_F(MailRunTest, NoticesStartTickedForTheStudentsTheirCutOffAdmits)
{
    // Averages 55, 60, 60.5, 90 and none.
    doc = GradedMailTestClass({QStringLiteral("55"), QStringLiteral("60"), QStringLiteral("60.5"), QStringLiteral("90"), QString()});
    doc->m_reports.deficiencyCutoff = 60.0f;
    doc->m_reports.proficiencyCutoff = 90.0f;
    struct Case {
        const ReportKind& kind;
        std::vector<bool> ticked;
    };
    const Case cases[] = {
        {SubjectReport::Kind(SubjectReport::Title::Deficiency), {true, true, false, false, false}},
        {SubjectReport::Kind(SubjectReport::Title::Proficiency), {false, false, false, true, false}},
        {MailTestReport(), {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        for (int student = 0; student < 5; ++student)
            EXPECT_EQ(ReportMail::StartsTicked(c.kind, Request(), student), c.ticked[std::size_t(student)])
                << c.kind.name.toStdString() << student;
    }
}

// Email Student Reports asks a notice's cut-off after the message and mails the notice only
// to the ticked students on their side of the percent typed, which the class keeps.
TEST_F(MailRunTest, ANoticeGoesOnlyToTheStudentsOnTheirSideOfTheTypedCutoff)
{
    doc = GradedMailTestClass({QStringLiteral("55"), QStringLiteral("60"), QStringLiteral("60.5"), QStringLiteral("40"), QStringLiteral("90")});
    doc->m_reports.deficiencyCutoff = 100.0f; // every student, had the question not been asked
    kinds.push_back(&SubjectReport::Kind(SubjectReport::Title::Deficiency));
    steps.reportTitle = QStringLiteral("Deficiency Report");
    steps.cutoff = 60;
    env.prompt().QueueAnswer(Prompt::Answer::No); // no teacher's copy
    Reports().MailStudentReports(Requests());

    EXPECT_EQ(steps.asked.indexOf(QStringLiteral("cutoff")), steps.asked.indexOf(QStringLiteral("report text")) + 1);
    EXPECT_EQ(doc->m_reports.deficiencyCutoff, 60.0f);
    EXPECT_EQ(Counts(), (std::map<QString, int>{{QStringLiteral("ann.mom@home.test"), 1}, {QStringLiteral("ann.dad@home.test"), 1},
                            {QStringLiteral("ana.parent@home.test"), 1}}));
    for (const Mailed& mailed : Sent())
        EXPECT_TRUE(mailed.attachment.contains(QStringLiteral("Deficiency"))) << mailed.to.toStdString();
    ASSERT_EQ(steps.results.size(), 1u);
    EXPECT_EQ(steps.results[0].Successful(), QStringList({QStringLiteral("Ann Smith"), QStringLiteral("Ana Lopez")}));
    EXPECT_EQ(steps.results[0].NotAttempted(),
        QStringList({QStringLiteral("Bob Brown"), QStringLiteral("Cy Green"), QStringLiteral("Di White")}));
}

// E-Mail Class asks before its students dialog; Cancel keeps the class's cut-off, whose
// students start ticked.
TEST_F(MailRunTest, ACancelledCutoffQuestionKeepsTheClasssCutoff)
{
    doc = GradedMailTestClass({QStringLiteral("95"), QStringLiteral("60"), QStringLiteral("85"), QStringLiteral("99"), QStringLiteral("90")});
    doc->m_reports.proficiencyCutoff = 90.0f;
    env.prompt().QueueAnswer(Prompt::Answer::No);
    Reports().MailClass(SubjectReport::Kind(SubjectReport::Title::Proficiency), Request());

    EXPECT_EQ(steps.asked.indexOf(QStringLiteral("cutoff")) + 1, steps.asked.indexOf(QStringLiteral("class students")));
    EXPECT_EQ(doc->m_reports.proficiencyCutoff, 90.0f);
    EXPECT_EQ(Counts(), (std::map<QString, int>{{QStringLiteral("ann.mom@home.test"), 1}, {QStringLiteral("ann.dad@home.test"), 1},
                            {QStringLiteral("same@home.test"), 1}}));
}

// The subject of a class run's message is the page's name without its extension, whatever
// dots the name holds.
TEST_F(MailRunTest, TheSubjectLosesOnlyThePagesExtension)
{
    doc->m_students[2]->m_name = QStringLiteral("St. Clair, Ann");
    steps.uncheckedStudents = {0, 1, 3, 4};
    env.prompt().QueueAnswer(Prompt::Answer::No);
    Reports().MailClass(MailTestReport(), Request());
    ASSERT_FALSE(server.Messages().empty());
    const QByteArray data = QByteArray::fromBase64(server.Messages()[0].value(QStringLiteral("data")).toString().toLatin1());
    // "_" is written "=5F" in the encoded word.
    EXPECT_TRUE(data.contains("\r\nSubject: =?iso-8859-1?Q?Ann=5FSt.=5FClair=5FReport?=\r\n")) << data.left(600).constData();
}

// Without a prompt (marklow-tool's way, or none installed) the commands show nothing and
// mail nothing the teacher did not ask for; with one, the teacher is told.
TEST_F(MailRunTest, WithoutAPromptTheCommandsShowNothingAndMailOnlyWhatWasAskedFor)
{
    // E-Mail Student of a page that cannot be written.
    TemporaryFolderIsAFile();
    ReportRequest request = Request();
    request.student = 1; // Lopez, Ana
    env.prompt().QueueAnswer(Prompt::Answer::Ok);
    env.prompt().QueueAnswer(Prompt::Answer::No); // no teacher's copy
    Reports().MailStudent(MailTestReport(), request);
    ASSERT_EQ(env.prompt().Messages().size(), 2u);
    EXPECT_EQ(env.prompt().Messages()[0].text,
        QStringLiteral("The report page of Ana Lopez could not be written; nothing was mailed."));

    AppState::Global().prompt = nullptr;
    Reports(nullptr).MailStudent(MailTestReport(), request);
    EXPECT_TRUE(server.Messages().isEmpty());

    // Email Class File of a class never saved: nothing goes.
    steps.classFileAddress = QStringLiteral("office@school.test");
    EXPECT_TRUE(Messages(nullptr).MailClassFile().isEmpty());
    EXPECT_TRUE(server.Messages().isEmpty());

    // Saved, the class's own file goes without the question, as marklow-tool sends it.
    doc->SetPathName(WriteMailTestFile(env.dir(), QStringLiteral("Algebra.mkb"), "class bytes"));
    EXPECT_TRUE(Messages(nullptr).MailClassFile().isEmpty());
    const std::vector<Mailed> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].to, QStringLiteral("office@school.test"));
    EXPECT_EQ(sent[0].attachment, QStringLiteral("class bytes"));
    EXPECT_EQ(env.prompt().Messages().size(), 2u);
}

// Whatever it carries, a message goes out 7-bit: MIME, its character set declared, its
// text quoted-printable; the teacher's copy of a run as well as the parents' messages.
TEST_F(MailRunTest, EveryMessageIsSevenBitMimeWithItsCharsetDeclared)
{
    teacherName = QStringLiteral("Ana M\u00fcller");
    steps.reportText = QStringLiteral("Gr\u00fc\u00dfe");
    steps.uncheckedStudents = {0, 2, 3, 4}; // Ana Lopez only
    env.prompt().QueueAnswer(Prompt::Answer::Yes); // the teacher's copy
    Reports().MailClass(MailTestReport(), Request());

    const QList<QJsonObject> messages = server.Messages();
    ASSERT_EQ(messages.size(), 2u);
    for (const QJsonObject& message : messages) {
        const QByteArray data = QByteArray::fromBase64(message.value(QStringLiteral("data")).toString().toLatin1());
        const auto eightBit = std::find_if(data.begin(), data.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        EXPECT_EQ(eightBit, data.end()) << "8-bit byte at " << (eightBit - data.begin()) << " of\n" << data.constData();
        EXPECT_TRUE(data.contains("\r\nMIME-Version: 1.0\r\n")) << data.constData();
        EXPECT_TRUE(data.contains("charset=iso-8859-1\r\nContent-Transfer-Encoding: quoted-printable\r\n")) << data.constData();
        const QJsonObject text = message.value(QStringLiteral("parts")).toArray()[0].toObject();
        EXPECT_TRUE(MailPartPayload(text).contains(QStringLiteral("Gr\u00fc\u00dfe"))) << data.constData();
        EXPECT_TRUE(MailPartPayload(text).contains(teacherName)) << data.constData();
    }
}

// Each student not mailed is listed with why: an address that is none, no average, the other
// side of the cut-off, or left unticked.
TEST_F(MailRunTest, EveryStudentNotMailedIsListedWithWhy)
{
    // Averages 55, none, 70, 40 and 90; Cy has no usable address.
    doc = GradedMailTestClass({QStringLiteral("55"), QString(), QStringLiteral("70"), QStringLiteral("40"), QStringLiteral("90")});
    const ReportKind& deficiency = SubjectReport::Kind(SubjectReport::Title::Deficiency);
    kinds.push_back(&deficiency);
    steps.reportTitle = QStringLiteral("Deficiency Report");
    steps.cutoff = 60;
    env.prompt().QueueAnswer(Prompt::Answer::No); // no teacher's copy
    Reports().MailStudentReports(Requests());
    // E-Mail Class ticks from the cut-off; the teacher unticks Ann, who is under it.
    steps.uncheckedStudents = {0};
    env.prompt().QueueAnswer(Prompt::Answer::No);
    Reports().MailClass(deficiency, Request());

    ASSERT_EQ(steps.results.size(), 2u);
    const QStringList others = {QStringLiteral("Ana Lopez (no average)"), QStringLiteral("Bob Brown (above the cut-off of 60%)"),
        QStringLiteral("Cy Green (the address \"not-an-address\" is not an e-mail address)"),
        QStringLiteral("Di White (above the cut-off of 60%)")};
    EXPECT_EQ(steps.results[0].Successful(), QStringList({QStringLiteral("Ann Smith")}));
    EXPECT_EQ(steps.results[0].NotAttemptedWithReasons(), others);
    EXPECT_EQ(steps.results[1].NotAttemptedWithReasons(), QStringList({QStringLiteral("Ann Smith (not ticked)")}) + others);
}
