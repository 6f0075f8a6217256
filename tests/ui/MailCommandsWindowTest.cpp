// The mail commands in the class window, against the recording SMTP server, with the
// dialogs answered by script.

#include "classwindow/ClassFeatures.h"
#include "seating/SeatRandom.h"
#include "document/CGDoc.h"
#include "grid/ui/ClassViewRegistry.h"
#include "grid/ui/ContextBarButtons.h"
#include "GridWindow.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "net/mail/MailSettings.h"
#include "net/secrets/KeyringSecrets.h"
#include "net/secrets/OwnerOnlyFileSecrets.h"
#include "net/secrets/PasswordStore.h"
#include "platform/Profile.h"
#include "platform/ProfileKeys.h"
#include "platform/TeacherNames.h"
#include "reports/ReportKinds.h"
#include "reports/ui/CGBReportKindPane.h"
#include "resources/CommandIds.h"
#include "Screenshot.h"
#include "ScriptedDialogs.h"
#include "shell/CommandRouter.h"
#include "studentreports/MissingAssignmentReport.h"
#include "studentreports/ParentLetter.h"
#include "studentreports/StudentReportCard.h"
#include "studentreports/SubjectReport.h"
#include "support/LateKeyring.h"
#include "support/MailTestClass.h"
#include "support/RecordingSmtpServer.h"
#include "support/TestCertificates.h"
#include "tools/StderrPrompt.h"
#include "tools/ToolMail.h"
#include "tools/ToolRun.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

// Looks a control up by its object name, which in these dialogs is the number of the control
// written as text. A miss is recorded as a failure that names the id, and the null pointer is
// still returned, because EXPECT does not leave the function.
template <typename Widget>
Widget* MailChild(QDialog* dialog, const char* id)
{
    Widget* widget = dialog->findChild<Widget*>(QString::fromLatin1(id));
    EXPECT_NE(widget, nullptr) << id;
    return widget;
}

// Answers a dialog after a look at it.
std::function<void(QDialog*)> LookAtMailDialog(const QString& file, std::function<void(QDialog*)> fill = nullptr)
{
    // The returned function runs later, when the dialog opens, so it holds its own copies of the
    // file name and of the fill step.
    return [file, fill](QDialog* dialog) {
        if (fill)
            fill(dialog);
        // The picture is taken after the fill step, so it shows the dialog as the test left it,
        // resized to whatever the fill step made visible.
        dialog->adjustSize();
        Screenshot(*dialog, file);
        dialog->accept();
    };
}

// Lists one address per recorded message, in the order the server took them. Only the first
// envelope recipient is read, so the tests expect a student with two addresses to appear as two
// messages.
QStringList SentRecipients(const RecordingSmtpServer& server)
{
    QStringList to;
    for (const QJsonObject& message : server.Messages())
        to << message.value(QStringLiteral("rcpt_tos")).toArray()[0].toString();
    return to;
}

// The file names of the messages' attachments, in order, each with its text.
QList<std::pair<QString, QString>> SentAttachments(const RecordingSmtpServer& server)
{
    QList<std::pair<QString, QString>> attachments;
    for (const QJsonObject& message : server.Messages()) {
        for (const QJsonValue& part : message.value(QStringLiteral("parts")).toArray()) {
            const QJsonObject fields = part.toObject();
            // Parts without a file name, such as the message text, are passed over. The payload is
            // decoded from base64 and read as Latin-1, one character per byte, so a search for
            // ASCII text like "50.0%" works whatever the encoding of the page.
            if (fields.value(QStringLiteral("filename")).isString())
                attachments.append({fields.value(QStringLiteral("filename")).toString(),
                    QString::fromLatin1(QByteArray::fromBase64(fields.value(QStringLiteral("payload")).toString().toLatin1()))});
        }
    }
    return attachments;
}

// A class window over a temporary test class, with its own profile, password store and SMTP
// server. A test queues answers for dialogs and prompts first, then runs the command, which
// consumes them in the order it asks, and finally looks at what the server recorded. The report
// kinds and views are installed globally by pointer, so they have to outlive the window that uses
// them.
class MailCommandsWindowTest : public ::testing::Test
{
protected:
    MailCommandsWindowTest()
    {
        // Both variables are set before the window and the password store are built, so the
        // secrets go to the file beside the profile and the test server's certificate can be
        // verified.
        qputenv("MARKLOW_NO_KEYRING", "1");
        qputenv("SSL_CERT_FILE", RecordingSmtpServer::CaFile().toLocal8Bit());
        // The order matters here: the kinds are installed before the views are made from them, and
        // the views before the window that shows them as tabs.
        kinds = {&MailTestReport()};
        ReportKinds::Install(&kinds);
        // The window's tabs are those of the test's kinds.
        views.emplace(ClassFeatures::Views(seats));
        ClassViewRegistry::Install(&*views);
        window = std::make_unique<GridWindow>(MailTestClass());
        // The store is made from the window's profile, so it has to be made again whenever a test
        // replaces the window.
        passwords = PasswordStore::ForProfile(window->Env().profile(), nullptr);
        TeacherNames{QStringLiteral("Ms Teacher"), {}}.Store(AppState::Global(), window->Env().profile());
    }
    // The window goes first, while the views and kinds it was built on are still installed. The
    // global pointers are then cleared before the members they point to are destroyed.
    ~MailCommandsWindowTest() override
    {
        window.reset();
        ClassViewRegistry::Install(nullptr);
        ReportKinds::Install(nullptr);
        qunsetenv("SSL_CERT_FILE");
        qunsetenv("MARKLOW_NO_KEYRING");
    }

    // Writes to the window and store of the moment, so a test that opens a new window has to call
    // it again afterwards.
    void Configure() { WriteMailTestSettings(window->Env().profile(), *passwords, server.Port()); }
    // The graded class of the mail tests, configured, in a new window whose tabs are those of
    // `shown`: Ann 55, Ana 60, Bob 60.5, Cy 40, Di 90.
    void OpenGradedClass(std::vector<const ReportKind*> shown)
    {
        // ReportKinds was given the address of this vector, so replacing its contents changes the
        // installed kinds without another Install. The views were made from the old contents and
        // are rebuilt below, once the old window is gone.
        kinds = std::move(shown);
        passwords.reset();
        window.reset(); // one class window, one environment at a time
        views.emplace(ClassFeatures::Views(seats));
        ClassViewRegistry::Install(&*views);
        window = std::make_unique<GridWindow>(GradedMailTestClass(
            {QStringLiteral("55"), QStringLiteral("60"), QStringLiteral("60.5"), QStringLiteral("40"), QStringLiteral("90")}));
        passwords = PasswordStore::ForProfile(window->Env().profile(), nullptr);
        Configure();
    }
    void ShowLetter() { ShowReport(QStringLiteral("Parent Letter")); }
    // Brings the tab with this exact text to the front. With no such tab nothing is switched, and
    // the check at the end fails unless a report pane was there already; that ASSERT leaves this
    // helper only, not the test that called it.
    void ShowReport(const QString& tab)
    {
        const QTabBar& tabs = *window->Frame().CategoryTabs();
        for (int i = 0; i < tabs.count(); ++i) {
            if (tabs.tabText(i) == tab)
                window->ShowTab(i);
        }
        ASSERT_NE(dynamic_cast<CGBReportKindPane*>(window->Frame().View(VIEW_OTHER)), nullptr);
    }
    // Asks the command router for the state, which also covers commands that the test does not
    // look up in a menu.
    bool Enabled(int id) { return window->Main().Router().State(id).enabled; }

    // Members are destroyed in reverse order, so the window would go before the views, and the
    // views before the seats and kinds they were made from. The server and the dialogs, though
    // declared last, exist before the constructor body runs.
    std::vector<const ReportKind*> kinds;
    SeatRandom seats{1};
    std::optional<ClassViewRegistry> views;
    std::unique_ptr<GridWindow> window;
    std::unique_ptr<PasswordStore> passwords;
    // Implicit TLS means that the connection is encrypted from its first byte, which is what the
    // SSL setting asks of the client.
    RecordingSmtpServer server{RecordingSmtpServer::Options::With(RecordingSmtpServer::Tls::Implicit)};
    ScriptedDialogs dialogs;
};

} // namespace

TEST_F(MailCommandsWindowTest, ConfigureEmailKeepsTheSettingsAndThePasswordApart)
{
    // The same command sits in two menus, and both entries have to be found and enabled before any
    // mail settings exist.
    for (const QStringList& menu : {QStringList{QStringLiteral("&Class")}, QStringList{QStringLiteral("&Web/EMail")}}) {
        QAction* item = window->MenuItem(menu, ID_CONFIGURE_EMAIL);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isEnabled());
    }
    // The answer is queued before the command is run, because the command does not return until
    // its dialog has closed.
    dialogs.Answer([this](QDialog* dialog) {
        auto* port = MailChild<QLineEdit>(dialog, "1012");
        // The dialog starts with 587, the submission port for STARTTLS, and ticking SSL moves it
        // to 465, the port for TLS from the start.
        EXPECT_EQ(port->text(), QStringLiteral("587"));
        MailChild<QCheckBox>(dialog, "1029")->click();
        EXPECT_EQ(port->text(), QStringLiteral("465"));
        MailChild<QCheckBox>(dialog, "1030")->click();
        EXPECT_TRUE(MailChild<QCheckBox>(dialog, "1031")->isEnabled());
        // The first choice of the box turns the user name field off. The third is selected again
        // afterwards, because the rest of the test signs in with a user name and password.
        MailChild<QComboBox>(dialog, "1018")->setCurrentIndex(0);
        EXPECT_FALSE(MailChild<QLineEdit>(dialog, "1014")->isEnabled());
        MailChild<QComboBox>(dialog, "1018")->setCurrentIndex(2);
        QStringList labels;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            labels << label->text();
        EXPECT_TRUE(labels.contains(QStringLiteral("A password is only sent over an encrypted connection (SSL or STARTTLS).")))
            << labels.join(QLatin1Char('|')).toStdString();
        // OK with fields missing keeps the dialog open at the first of them.
        dialog->accept();
        // An accept that went through would have set the result to Accepted. It still being
        // Rejected shows that the dialog stayed open, which is why the same function can go on to
        // fill the fields and accept again.
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_EQ(window->Env().prompt().Messages().back().text, QStringLiteral("Please enter your name in the top box"));
        MailChild<QLineEdit>(dialog, "1009")->setText(QStringLiteral("Ms Teacher"));
        MailChild<QLineEdit>(dialog, "1099")->setText(QStringLiteral("teacher@school.test"));
        MailChild<QLineEdit>(dialog, "1011")->setText(QStringLiteral("mail.school.test"));
        MailChild<QLineEdit>(dialog, "1014")->setText(QStringLiteral("teacher"));
        MailChild<QLineEdit>(dialog, "1098")->setText(QStringLiteral("s3cret-typed"));
        dialog->adjustSize();
        Screenshot(*dialog, QStringLiteral("mail-configure-email.png"));
        dialog->accept();
    });
    window->Command(ID_CONFIGURE_EMAIL);
    // Reads the settings back through the profile and the fixture's own password store, so the
    // values come from what was stored and not from the dialog.
    const MailSettings kept = MailSettings::Read(window->Env().profile(), *passwords, &window->Env().prompt());
    EXPECT_EQ(kept.host, QStringLiteral("mail.school.test"));
    EXPECT_EQ(kept.port, 465);
    EXPECT_TRUE(kept.ssl && kept.dsn);
    EXPECT_EQ(kept.password, QStringLiteral("s3cret-typed"));
    // The password must not be found in the profile's settings section, next to the host and port.
    EXPECT_FALSE(window->Env().profile().Contains(QStringLiteral("Settings"), QStringLiteral("Password")));
    // No keyring here: the teacher was told where the password went.
    EXPECT_TRUE(window->Env().prompt().Messages().back().text.contains(window->Env().profile().FileName() + QStringLiteral(".secrets")))
        << window->Env().prompt().Messages().back().text.toStdString();
}

// Configure Email shows the settings the profile holds as it opens, those another program
// (the tool, a second run) stored since the class window read them among them; OK writes
// only what the teacher changed, so a setting the other program stores while the dialog is
// up stays too.
TEST_F(MailCommandsWindowTest, ConfigureEmailShowsTheProfileOfNowAndWritesOnlyWhatChanged)
{
    Profile& profile = window->Env().profile();
    Configure();
    // Puts the settings of Configure into the file first, since the second Profile below opens
    // that file by name and sees only what has been written out.
    ASSERT_TRUE(profile.Sync());
    // Plays the other program: a separate Profile object on the same file writes one key and syncs
    // it, without the window's own Profile taking part.
    const auto storeElsewhere = [&profile](const char* key, const QString& value) {
        Profile other(profile.FileName());
        other.WriteString(QStringLiteral("Settings"), QLatin1String(key), value);
        return other.Sync();
    };
    ASSERT_TRUE(storeElsewhere("Host", QStringLiteral("smtp.other.test")));
    dialogs.Answer([&storeElsewhere](QDialog* dialog) {
        EXPECT_EQ(MailChild<QLineEdit>(dialog, "1011")->text(), QStringLiteral("smtp.other.test"));
        // The name changes in the file after the dialog has filled its fields, so the dialog still
        // shows the old one. If OK wrote all fields back, the old name would replace "Dr. Ames";
        // only the port, edited on the next line, may be written.
        EXPECT_TRUE(storeElsewhere("Name", QStringLiteral("Dr. Ames")));
        MailChild<QLineEdit>(dialog, "1012")->setText(QStringLiteral("2465"));
        dialog->accept();
    });
    window->Command(ID_CONFIGURE_EMAIL);
    ASSERT_EQ(dialogs.Shown(), QStringList{QStringLiteral("Configure Email")});
    // The window's pending changes are written out before the file is opened afresh, so the three
    // checks below look at the merged result: host and name from the other program, port 2465 from
    // the dialog.
    ASSERT_TRUE(profile.Sync());
    const Profile stored(profile.FileName());
    EXPECT_EQ(stored.GetString(QStringLiteral("Settings"), QStringLiteral("Host")), QStringLiteral("smtp.other.test"));
    EXPECT_EQ(stored.GetString(QStringLiteral("Settings"), QStringLiteral("Name")), QStringLiteral("Dr. Ames"));
    EXPECT_EQ(stored.GetInt(QStringLiteral("Settings"), QStringLiteral("Port"), 0), 2465);
}

// A keyring that keeps the mail password and does not answer in time (an unlock prompt left
// up): Configure Email says so and shows no password, and OK with only the port changed keeps
// the stored password, in the keyring and out of the file; a password typed replaces it.
TEST_F(MailCommandsWindowTest, ConfigureEmailWithALateKeyringKeepsThePasswordNotTyped)
{
    const QString name = QStringLiteral("mail");
    const QString secrets = window->Env().profile().FileName() + QStringLiteral(".secrets");
    // Both rounds share one window, so each begins with Configure to put back the port and
    // password that the round before may have changed.
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "a new password typed" : "only the port changed");
        Configure();
        // Configure left a password in the secrets file. It is removed so that the keyring holds
        // the only copy, and a password found at the end cannot be a leftover from the file.
        OwnerOnlyFileSecrets(secrets).Remove(name);
        auto owned = std::make_unique<LateKeyring>(0, std::map<QString, QString>{{name, QStringLiteral("kept-s3cret")}});
        // Taken before the pointer is moved into the KeyringSecrets. The object itself does not
        // move, so the reference stays good while the keyring lives.
        LateKeyring& late = *owned;
        // Long enough for a keyring that answers at once, whatever the machine's load.
        KeyringSecrets keyring(std::move(owned), 300);
        // The global pointer refers to a local of this loop round, so it is cleared at the end of
        // the round, before that local is destroyed.
        AppState::Global().keyring = &keyring;
        late.Hold();
        // Counted beforehand so that the check after the command can demand exactly one new
        // message, whatever earlier steps or the first round had already reported.
        const std::size_t told = window->Env().prompt().Messages().size();
        dialogs.Answer([typed](QDialog* dialog) {
            // The field is empty although a password is kept. An empty field therefore has to mean
            // "unchanged" on OK, or the round that edits only the port would erase "kept-s3cret".
            EXPECT_EQ(MailChild<QLineEdit>(dialog, "1098")->text(), QString());
            if (typed)
                MailChild<QLineEdit>(dialog, "1098")->setText(QStringLiteral("n3w-s3cret"));
            MailChild<QLineEdit>(dialog, "1012")->setText(QStringLiteral("2465"));
            dialog->accept();
        });
        window->Command(ID_CONFIGURE_EMAIL);
        const auto& messages = window->Env().prompt().Messages();
        EXPECT_EQ(messages.size(), told + 1);
        EXPECT_TRUE(messages.size() > told && messages.back().text.contains(QStringLiteral("keyring has not answered")));
        // What the command asked of the keyring has reached it: the read, and the new password.
        for (int asked = 0; asked < (typed ? 2 : 1); ++asked)
            late.AwaitRequest();
        // Only now does the keyring answer. The requests had to arrive first, so that the result
        // shows the late write of a typed password being carried out, not one that was dropped.
        late.Release();
        // A new store over the same keyring and file reads the password as a later command would,
        // without anything the window's command may still hold in memory.
        PasswordStore after(&keyring, std::make_unique<OwnerOnlyFileSecrets>(secrets));
        const QString expected = typed ? QStringLiteral("n3w-s3cret") : QStringLiteral("kept-s3cret");
        MailSettings read = MailSettings::Read(window->Env().profile(), after, &window->Env().prompt());
        EXPECT_EQ(read.port, 2465);
        EXPECT_EQ(read.password, expected);
        EXPECT_EQ(late.Kept()[name], expected);
        // Once the keyring holds it, no copy stays in the file.
        SecretBackend::Result result = SecretBackend::Result::Done;
        EXPECT_EQ(OwnerOnlyFileSecrets(secrets).Read(name, result), std::nullopt);
        AppState::Global().keyring = nullptr;
    }
}

TEST_F(MailCommandsWindowTest, EMailClassMailsTheReportInFrontToTheTickedStudents)
{
    Configure();
    EXPECT_FALSE(Enabled(IDC_EMAIL_CLASS)); // the grid is in front
    ShowLetter();
    EXPECT_TRUE(Enabled(IDC_EMAIL_CLASS));
    EXPECT_TRUE(Enabled(IDC_EMAIL_STUDENT));

    dialogs.Answer(LookAtMailDialog(QStringLiteral("mail-email-class.png"), [](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("E-Mail Class"));
        EXPECT_EQ(MailChild<QPushButton>(dialog, "1")->text(), QStringLiteral("Send"));
        // The tick boxes are numbered from 5000 in row order, so 5001 is the second row.
        MailChild<QCheckBox>(dialog, "5001")->setChecked(false); // Ana, the second row
    }));
    dialogs.Answer(LookAtMailDialog(QStringLiteral("mail-message-text.png"), [](QDialog* dialog) {
        EXPECT_TRUE(MailChild<QPlainTextEdit>(dialog, "1083")->toPlainText().contains(QStringLiteral("in Algebra is attached")));
        EXPECT_EQ(MailChild<QLabel>(dialog, "1041")->text(), QStringLiteral("Ms Teacher"));
    }));
    dialogs.Answer(LookAtMailDialog(QStringLiteral("mail-results.png"), [](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Web Results"));
    }));
    // The answers are used in the order the prompts come up: first the report about the refused
    // address, then the question about a copy to the teacher.
    window->Env().prompt().QueueAnswer(Prompt::Answer::Ok); // refused@home.test
    window->Env().prompt().QueueAnswer(Prompt::Answer::No); // no copy
    window->Command(IDC_EMAIL_CLASS);
    // Ann's two addresses each get a message of their own and Ana, unticked, gets none. The
    // refused address leaves no recorded message and does not keep the others from being sent.
    EXPECT_EQ(SentRecipients(server), QStringList({QStringLiteral("ann.mom@home.test"), QStringLiteral("ann.dad@home.test"),
                                      QStringLiteral("bob@home.test"), QStringLiteral("same@home.test")}));
}

TEST_F(MailCommandsWindowTest, EmailMessageAsksForTheSettingsTheFirstTime)
{
    QAction* item = window->MenuItem({QStringLiteral("&Web/EMail")}, ID_EMAIL_MESSAGE);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    // This test does not call Configure, so the command has no settings and opens Configure Email
    // by itself. The message, the recipients and the results follow in the same run, which is why
    // four answers are queued for one command.
    dialogs.Answer([this](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Configure Email"));
        MailChild<QLineEdit>(dialog, "1009")->setText(QStringLiteral("Ms Teacher"));
        MailChild<QLineEdit>(dialog, "1099")->setText(QStringLiteral("teacher@school.test"));
        MailChild<QLineEdit>(dialog, "1011")->setText(QStringLiteral("localhost"));
        // SSL is ticked before the port is typed, because the tick itself sets the port to 465 and
        // the test server listens on a port of its own.
        MailChild<QCheckBox>(dialog, "1029")->click();
        MailChild<QLineEdit>(dialog, "1012")->setText(QString::number(server.Port()));
        MailChild<QLineEdit>(dialog, "1014")->setText(QString::fromLatin1(RecordingSmtpServer::kUser));
        MailChild<QLineEdit>(dialog, "1098")->setText(QString::fromLatin1(RecordingSmtpServer::kPassword));
        dialog->accept();
    });
    dialogs.Answer(LookAtMailDialog(QStringLiteral("mail-email-message.png"), [](QDialog* dialog) {
        EXPECT_EQ(MailChild<QLineEdit>(dialog, "1129")->text(), QStringLiteral("[signed] Ms Teacher"));
        MailChild<QLineEdit>(dialog, "1028")->setText(QStringLiteral("Field trip"));
        MailChild<QPlainTextEdit>(dialog, "1080")->setPlainText(QStringLiteral("Bring lunch."));
    }));
    dialogs.Answer(LookAtMailDialog(QStringLiteral("mail-recipients.png"), [](QDialog* dialog) {
        EXPECT_EQ(MailChild<QLineEdit>(dialog, "6001")->text(), QStringLiteral("ana.parent@home.test"));
        // The button unticks the whole list and then offers "Check All". Ticking row 5001
        // afterwards leaves Ana as the only recipient.
        MailChild<QPushButton>(dialog, "1126")->click();
        EXPECT_EQ(MailChild<QPushButton>(dialog, "1126")->text(), QStringLiteral("Check All"));
        MailChild<QCheckBox>(dialog, "5001")->setChecked(true);
    }));
    dialogs.Answer([](QDialog* dialog) { dialog->accept(); });
    // The copy goes to the address typed as the teacher's own in Configure Email, so it shows up
    // as the last recorded message.
    window->Env().prompt().QueueAnswer(Prompt::Answer::Yes); // the copy
    window->Command(ID_EMAIL_MESSAGE);
    EXPECT_EQ(SentRecipients(server), QStringList({QStringLiteral("ana.parent@home.test"), QStringLiteral("teacher@school.test")}));
    // What was typed during the mail command has been stored, so the next command need not ask
    // again.
    EXPECT_TRUE(MailSettings::Read(window->Env().profile(), *passwords, &window->Env().prompt()).Complete());
}

TEST_F(MailCommandsWindowTest, EMailStudentAsksForAMissingAddressAndEmailClassFileForItsAddress)
{
    Configure();
    // The index counts from 0 in class order: Ann, Ana, Bob, Cy, Di.
    window->Doc().m_currentStudent = 3; // Green, Cy: no usable address
    ShowLetter();
    dialogs.Answer(LookAtMailDialog(QStringLiteral("mail-enter-address.png"),
        [](QDialog* dialog) { MailChild<QLineEdit>(dialog, "1075")->setText(QStringLiteral("cy.parent@home.test")); }));
    dialogs.Answer([](QDialog* dialog) { dialog->accept(); });
    window->Env().prompt().QueueAnswer(Prompt::Answer::No);
    window->Command(IDC_EMAIL_STUDENT);
    EXPECT_EQ(SentRecipients(server), QStringList({QStringLiteral("cy.parent@home.test")}));
    // The typed address is kept in the student's record, not only used for this one message.
    EXPECT_EQ(window->Doc().m_students[3]->m_email, QStringLiteral("cy.parent@home.test"));

    // Email Class File, from the File menu: a class never saved is refused.
    QAction* item = window->MenuItem({QStringLiteral("&File")}, ID_FILE_EMAIL_CLASS_FILE);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    window->Command(ID_FILE_EMAIL_CLASS_FILE);
    EXPECT_EQ(window->Env().prompt().Messages().back().text, QStringLiteral("Please save this class before continuing."));
    // The count is still the one message to Cy's parent, so the refusal came before anything was
    // sent.
    EXPECT_EQ(server.Messages().size(), 1);
}

// A notice's E-Mail Class asks its cut-off first and ticks the students on their side of
// the percent typed.
TEST_F(MailCommandsWindowTest, EMailClassOfANoticeAsksItsCutoffAndTicksTheStudentsUnderIt)
{
    // The fixture's vector is already installed by address, so adding to it is enough for the
    // notice to be among the installed kinds.
    kinds.push_back(&SubjectReport::Kind(SubjectReport::Title::Deficiency));
    // The views of the kinds installed now, the notice's tab among them.
    const ClassViewRegistry views(ClassFeatures::Views(seats));
    ClassViewRegistry::Install(&views);
    passwords.reset();
    window.reset(); // one class window, one environment at a time
    window = std::make_unique<GridWindow>(
        GradedMailTestClass({QStringLiteral("55"), QStringLiteral("60"), QStringLiteral("60.5"), QStringLiteral("40"), QStringLiteral("90")}));
    passwords = PasswordStore::ForProfile(window->Env().profile(), nullptr);
    Configure();
    window->Env().profile().Set(ProfileKey::DontAskCustomizeReport, 1); // the tab shows its report at once
    CGDoc& doc = window->Doc();
    // A value unlike the 60 typed later, so the dialog's "100" can only come from the document.
    doc.m_reports.deficiencyCutoff = 100.0f;
    ShowReport(QStringLiteral("Deficiency"));

    dialogs.Answer(LookAtMailDialog(QStringLiteral("mail-deficiency-cutoff.png"), [](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Set Deficiency Percent"));
        QLineEdit* percent = MailChild<QLineEdit>(dialog, "1052");
        EXPECT_EQ(percent->text(), QStringLiteral("100"));
        percent->setText(QStringLiteral("60"));
    }));
    dialogs.Answer([](QDialog* dialog) {
        // The cut-off itself counts as under it: with 60 typed, Ana at exactly 60 is ticked and
        // Bob at 60.5 is not, so the grade is not rounded before it is compared. Cy, at 40, has no
        // row because he has no usable address, which makes Di the fourth row.
        const bool ticked[] = {true, true, false, false}; // Ann 55, Ana 60, Bob 60.5, Di 90
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(MailChild<QCheckBox>(dialog, QByteArray::number(5000 + row).constData())->isChecked(), ticked[row]) << row;
        dialog->accept();
    });
    // These two plain answers are for the message text and for the results.
    dialogs.Answer([](QDialog* dialog) { dialog->accept(); });
    dialogs.Answer([](QDialog* dialog) { dialog->accept(); });
    window->Env().prompt().QueueAnswer(Prompt::Answer::No);
    window->Command(IDC_EMAIL_CLASS);
    // The percent typed in the mail command stays in the document.
    EXPECT_EQ(doc.m_reports.deficiencyCutoff, 60.0f);
    EXPECT_EQ(SentRecipients(server), QStringList({QStringLiteral("ann.mom@home.test"), QStringLiteral("ann.dad@home.test"),
                                      QStringLiteral("ana.parent@home.test")}));
    // The window uses the views declared in this test, which are destroyed when the test body ends
    // and before the fixture's destructor runs. So the window is closed and the registry cleared
    // here.
    window.reset();
    ClassViewRegistry::Install(nullptr);
}

TEST_F(MailCommandsWindowTest, EmailStudentReportsOffersTheReportsThatExist)
{
    Configure();
    EXPECT_TRUE(window->MenuItem({QStringLiteral("&Web/EMail")}, ID_EMAIL_STUDENT_REPORTS)->isEnabled());
    dialogs.Answer(LookAtMailDialog(QStringLiteral("mail-student-reports.png"), [](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Email Student Reports"));
        EXPECT_EQ(dialog->findChildren<QRadioButton*>().size(), 1); // the parent letter alone exists
        // Clears the ticks first, so that the one tick set next decides who gets mail, whatever
        // the dialog had ticked at the start.
        MailChild<QPushButton>(dialog, "1142")->click();
        MailChild<QCheckBox>(dialog, "5000")->setChecked(true);
    }));
    dialogs.Answer([](QDialog* dialog) { dialog->accept(); });
    dialogs.Answer([](QDialog* dialog) { dialog->accept(); });
    window->Env().prompt().QueueAnswer(Prompt::Answer::No);
    window->Command(ID_EMAIL_STUDENT_REPORTS);
    EXPECT_EQ(SentRecipients(server), QStringList({QStringLiteral("ann.mom@home.test"), QStringLiteral("ann.dad@home.test")}));

    ReportKinds::Install(nullptr); // the program's kinds: none of them mailed yet
    kinds.clear();
    ReportKinds::Install(&kinds);
    // The menu entry follows the kinds installed at the moment it is asked for, not those present
    // when the window was made.
    EXPECT_FALSE(window->MenuItem({QStringLiteral("&Web/EMail")}, ID_EMAIL_STUDENT_REPORTS)->isEnabled());
}

// Email Student Reports mails each report of its list laid out for that report: the
// Student Report and the missing assignments over every subject, the letter and the notices
// for the subject in front, each notice to the ticked students on its side of the cut-off.
TEST_F(MailCommandsWindowTest, EmailStudentReportsMailsEachReportOfItsList)
{
    // The order of this list is the order of the dialog's choices, so it has to match the order of
    // the cases below.
    OpenGradedClass({&StudentReportCard::Kind(), &ParentLetter::Kind(), &MissingAssignmentReport::Kind(),
        &SubjectReport::Kind(SubjectReport::Title::Deficiency), &SubjectReport::Kind(SubjectReport::Title::Proficiency)});
    const QString ann = QStringLiteral("ann.mom@home.test");
    const QString annToo = QStringLiteral("ann.dad@home.test");
    const QString di = QStringLiteral("same@home.test");
    // One choice of the dialog and what it should send. A null cutoffDialog marks a report that
    // asks for no percent. The attachment is the page of the first message, which is Di's for the
    // Proficiency Report because Ann is not mailed there.
    struct Case {
        const char* title;
        const char* attachment; // Ann's page
        const char* cutoffDialog;
        const char* cutoffField;
        QStringList to;
    };
    // Ann and Di are ticked in each case. The first three reports go to both; at a cut-off of 60,
    // Ann's 55 gets only the Deficiency Report and Di's 90 only the Proficiency Report.
    const Case cases[] = {
        {"Student Report", "Ann_Smith_Report.html", nullptr, nullptr, {ann, annToo, di}},
        {"Parent Letter", "Ann_Smith_Report.html", nullptr, nullptr, {ann, annToo, di}},
        {"Missing Assignments", "Ann_Smith_Missing_Assignment_Report.html", nullptr, nullptr, {ann, annToo, di}},
        {"Deficiency Report", "Ann_Smith_Report.html", "Set Deficiency Percent", "1052", {ann, annToo}},
        {"Proficiency Report", "Di_White_Report.html", "Set Proficiency Percent", "1051", {di}},
    };
    // The server keeps the messages of all rounds, so each round looks only past those already
    // counted. The count before each round is 0, 3, 6, 9 and 11.
    int sent = 0;
    for (int entry = 0; entry < int(std::size(cases)); ++entry) {
        const Case& c = cases[entry];
        dialogs.Answer([entry, &c](QDialog* dialog) {
            ASSERT_EQ(dialog->windowTitle(), QStringLiteral("Email Student Reports"));
            const QList<QRadioButton*> reports = dialog->findChildren<QRadioButton*>();
            ASSERT_EQ(reports.size(), 5);
            // The choices are numbered from 1125 in list order, so the Deficiency Report, entry 3,
            // is 1128. The temporary byte array lives until the call returns, long enough for the
            // lookup.
            QRadioButton* report = MailChild<QRadioButton>(dialog, QByteArray::number(1125 + entry).constData());
            EXPECT_EQ(report->text(), QLatin1String(c.title));
            report->setChecked(true);
            MailChild<QPushButton>(dialog, "1142")->click(); // no student
            MailChild<QCheckBox>(dialog, "5000")->setChecked(true); // Ann
            MailChild<QCheckBox>(dialog, "5003")->setChecked(true); // Di
            dialog->accept();
        });
        dialogs.Answer([](QDialog* dialog) { dialog->accept(); }); // the message
        // Answers are used in the order the dialogs open, and the percent is asked between the
        // message and the results. An answer queued for a report without a cut-off would be met by
        // the results dialog instead.
        if (c.cutoffDialog) {
            dialogs.Answer([&c](QDialog* dialog) {
                EXPECT_EQ(dialog->windowTitle(), QLatin1String(c.cutoffDialog));
                MailChild<QLineEdit>(dialog, c.cutoffField)->setText(QStringLiteral("60"));
                dialog->accept();
            });
        }
        dialogs.Answer([](QDialog* dialog) { dialog->accept(); }); // the results
        window->Env().prompt().QueueAnswer(Prompt::Answer::No); // no copy
        window->Command(ID_EMAIL_STUDENT_REPORTS);
        EXPECT_EQ(SentRecipients(server).mid(sent), c.to) << c.title;
        const auto attachments = SentAttachments(server).mid(sent);
        // One attachment per message lets the same offset serve both lists. The check is an ASSERT
        // because front() below needs a list that is not empty.
        ASSERT_EQ(attachments.size(), c.to.size()) << c.title;
        EXPECT_EQ(attachments.front().first, QLatin1String(c.attachment)) << c.title;
        EXPECT_FALSE(attachments.front().second.isEmpty()) << c.title;
        sent += int(c.to.size());
    }
    EXPECT_EQ(window->Doc().m_reports.deficiencyCutoff, 60.0f);
    EXPECT_EQ(window->Doc().m_reports.proficiencyCutoff, 60.0f);
    window.reset();
    ClassViewRegistry::Install(nullptr);
}

// Scores typed, then Email Student Reports of the Deficiency Report: who receives the
// notice and what it says come from the grades the scores give now.
TEST_F(MailCommandsWindowTest, ANoticeMailedAfterScoresWereTypedGoesByTheGradesOfNow)
{
    OpenGradedClass({&SubjectReport::Kind(SubjectReport::Title::Deficiency)});
    // The two scores swap sides of the cut-off of 60: Ann goes from 55 to 95 and Di from 90 to 50.
    // Grades left over from before the typing would therefore mail the wrong student.
    window->TypeScore(1, 0, 0, QStringLiteral("95")); // Ann, 55 before
    // Here Di is index 4, her place in the class, while in the mail dialog she is row 5003,
    // because Cy has no row there.
    window->TypeScore(1, 4, 0, QStringLiteral("50")); // Di, 90 before
    ASSERT_EQ(window->Score(1, 4, 0)->m_text, QStringLiteral("50"));

    dialogs.Answer([](QDialog* dialog) {
        MailChild<QRadioButton>(dialog, "1125")->setChecked(true);
        MailChild<QPushButton>(dialog, "1142")->click(); // no student
        MailChild<QCheckBox>(dialog, "5000")->setChecked(true); // Ann
        MailChild<QCheckBox>(dialog, "5003")->setChecked(true); // Di
        dialog->accept();
    });
    dialogs.Answer([](QDialog* dialog) { dialog->accept(); }); // the message
    dialogs.Answer([](QDialog* dialog) {
        MailChild<QLineEdit>(dialog, "1052")->setText(QStringLiteral("60"));
        dialog->accept();
    });
    dialogs.Answer([](QDialog* dialog) { dialog->accept(); }); // the results
    window->Env().prompt().QueueAnswer(Prompt::Answer::No); // no copy
    window->Command(ID_EMAIL_STUDENT_REPORTS);
    // Both students were ticked, and the cut-off applied to the new grades leaves only Di.
    EXPECT_EQ(SentRecipients(server), QStringList({QStringLiteral("same@home.test")}));
    const auto attachments = SentAttachments(server);
    ASSERT_EQ(attachments.size(), 1);
    EXPECT_EQ(attachments.front().first, QStringLiteral("Di_White_Report.html"));
    // The page itself has to be worked out from the new score too, not only the choice of
    // recipients.
    EXPECT_TRUE(attachments.front().second.contains(QStringLiteral("50.0%"))) << attachments.front().second.toStdString();
    EXPECT_FALSE(attachments.front().second.contains(QStringLiteral("90.0%")));
    window.reset();
    ClassViewRegistry::Install(nullptr);
}

// The school's own certificate authority named in Configure Email is kept as a path and
// trusted by every mail command, the developer tool's included.
TEST_F(MailCommandsWindowTest, ConfigureEmailNamesTheSchoolsCertificateAuthority)
{
    RecordingSmtpServer::Options options = RecordingSmtpServer::Options::With(RecordingSmtpServer::Tls::StartTls);
    options.certificateFolder = TestCertificates::Folder(); // signed by a CA nobody else trusts
    const RecordingSmtpServer school(options);
    WriteMailTestSettings(window->Env().profile(), *passwords, school.Port());
    MailSettings settings = MailSettings::Read(window->Env().profile(), *passwords, &window->Env().prompt());
    // This server starts in plain text and changes to TLS with STARTTLS, so the client must not
    // open the connection with TLS.
    settings.ssl = false;
    settings.Write(window->Env().profile(), *passwords);
    ShowLetter();

    // Without it, the server's certificate is refused and nothing is sent.
    dialogs.Answer([](QDialog* dialog) { dialog->accept(); }); // the message
    window->Command(IDC_EMAIL_STUDENT);
    // The certificate is checked before the message is handed over, so a refused one leaves the
    // server without any mail. The reason reaches the teacher through the prompt, whose list is
    // checked for being empty before its last entry is read.
    EXPECT_TRUE(school.Messages().isEmpty());
    ASSERT_FALSE(window->Env().prompt().Messages().empty());
    EXPECT_TRUE(window->Env().prompt().Messages().back().text.contains(QStringLiteral("unable to get local issuer certificate")))
        << window->Env().prompt().Messages().back().text.toStdString();

    dialogs.Answer(LookAtMailDialog(QStringLiteral("mail-configure-ca.png"), [this](QDialog* dialog) {
        QLineEdit* caFile = MailChild<QLineEdit>(dialog, "1036");
        EXPECT_TRUE(caFile->text().isEmpty());
        // Browse asks through the prompt, which a test answers.
        window->Env().prompt().QueueFileName(TestCertificates::CaFile());
        MailChild<QPushButton>(dialog, "1037")->click();
        EXPECT_EQ(caFile->text(), TestCertificates::CaFile());
        ASSERT_FALSE(window->Env().prompt().FileRequests().empty());
        EXPECT_EQ(window->Env().prompt().FileRequests().back().title, QStringLiteral("Certificate Authority"));
    }));
    window->Command(ID_CONFIGURE_EMAIL);
    // The profile holds the path of the chosen file, not a copy of the certificate, so the file
    // has to stay where it is.
    EXPECT_EQ(window->Env().profile().GetString(QStringLiteral("Settings"), QStringLiteral("MailCA")), TestCertificates::CaFile());
    EXPECT_EQ(MailSettings::Read(window->Env().profile(), *passwords, &window->Env().prompt()).caFile, TestCertificates::CaFile());

    dialogs.Answer([](QDialog* dialog) { dialog->accept(); });
    window->Env().prompt().QueueAnswer(Prompt::Answer::No);
    // The same command as before, with nothing changed but the certificate file, now goes through
    // to both of Ann's addresses.
    window->Command(IDC_EMAIL_STUDENT);
    EXPECT_EQ(SentRecipients(school), QStringList({QStringLiteral("ann.mom@home.test"), QStringLiteral("ann.dad@home.test")}));
    // Each message has to have arrived after the change to TLS, since STARTTLS begins on an
    // unencrypted connection.
    for (const QJsonObject& message : school.Messages())
        EXPECT_TRUE(message.value(QStringLiteral("tls")).toBool());

    // The tool's verbs read the same settings: no --ca needed.
    const QString in = QDir(window->Env().dir()).filePath(QStringLiteral("class.mkb"));
    // The tool works from a class file, so the window's class, not saved until now, is written to
    // one first.
    ASSERT_EQ(window->Doc().OnSaveDocument(in), true);
    const ToolVerb verb{QStringLiteral("email-reports"), QString(), QString(), &ToolMail::EmailReports};
    StderrPrompt prompt;
    ToolRun run(verb, {QStringLiteral("letter"), in, QStringLiteral("--students"), QStringLiteral("2")}, prompt);
    EXPECT_EQ(ToolMail::EmailReports(run), ToolRun::Done);
    // The first two messages are those the window sent to Ann. The tool counts students from 1, so
    // "2" is Ana.
    EXPECT_EQ(SentRecipients(school).mid(2), QStringList({QStringLiteral("ana.parent@home.test")}));
}

// The tool's verb mails the same pages: one line per address, exit 1 for the refused one.
TEST_F(MailCommandsWindowTest, TheToolMailsReportsWithTheProfilesSettings)
{
    Configure();
    const QString in = QDir(window->Env().dir()).filePath(QStringLiteral("class.mkb"));
    ASSERT_EQ(window->Doc().OnSaveDocument(in), true);
    const ToolVerb verb{QStringLiteral("email-reports"), QString(), QString(), &ToolMail::EmailReports};
    StderrPrompt prompt;
    // Students 1 and 3 are Ann and Bob, and the teacher's copy comes after them. The certificate
    // file is given on the command line here, because these settings name none.
    ToolRun run(verb, {QStringLiteral("letter"), in, QStringLiteral("--students"), QStringLiteral("1,3"),
                          QStringLiteral("--teacher-copy"), QStringLiteral("--ca"), RecordingSmtpServer::CaFile()},
        prompt);
    // One refused address makes the whole run count as failed, although the messages to the other
    // addresses were sent and stay sent.
    EXPECT_EQ(ToolMail::EmailReports(run), ToolRun::Failed);
    EXPECT_EQ(SentRecipients(server), QStringList({QStringLiteral("ann.mom@home.test"), QStringLiteral("ann.dad@home.test"),
                                      QStringLiteral("bob@home.test"), QStringLiteral("teacher@school.test")}));
    // Students are counted from 1, so 0 names nobody and is reported as a mistake in the
    // arguments, apart from a failure to send.
    ToolRun usage(verb, {QStringLiteral("letter"), in, QStringLiteral("--students"), QStringLiteral("0")}, prompt);
    EXPECT_EQ(ToolMail::EmailReports(usage), ToolRun::UsageError);
}
