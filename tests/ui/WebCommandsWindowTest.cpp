// The Web/EMail menu's account and delete commands in the class window, against the test
// service, with the dialogs answered by script.

#include "GridWindow.h"
#include "ScriptedDialogs.h"
#include "Screenshot.h"
#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "net/secrets/PasswordStore.h"
#include "net/web/CWebPost.h"
#include "net/web/WebSession.h"
#include "net/web/ui/CGBDialogWebEnterTerm.h"
#include "net/web/ui/WindowWebTransport.h"
#include "resources/CommandIds.h"
#include "support/ClassBuilder.h"
#include "support/WebTestService.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

const QString kEmail = QStringLiteral("ms.ames@school.example");
const QString kPassword = QStringLiteral("Pa55 word");

std::unique_ptr<CGDoc> WebClass()
{
    auto doc = ClassBuilder().Students(3).Build();
    doc->m_info.className = QStringLiteral("Algebra");
    doc->m_info.period = QStringLiteral("3");
    doc->m_students[0]->m_email = QStringLiteral("bell@home.example");
    doc->m_students[1]->m_email = QStringLiteral("cole@home.example");
    doc->m_students[2]->m_email.clear();
    doc->m_students[2]->m_idNumber.clear();
    return doc;
}

void Type(QDialog* dialog, const char* id, const QString& text)
{
    QLineEdit* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(id));
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(text);
}

template <typename Widget>
void Click(QDialog* dialog, const char* id)
{
    Widget* widget = dialog->findChild<Widget*>(QString::fromLatin1(id));
    ASSERT_NE(widget, nullptr) << id;
    widget->click();
}

// Answers a dialog after a look at it.
std::function<void(QDialog*)> Look(const QString& file, std::function<void(QDialog*)> fill = nullptr, bool ok = true)
{
    return [file, fill, ok](QDialog* dialog) {
        if (fill)
            fill(dialog);
        dialog->adjustSize();
        Screenshot(*dialog, file);
        dialog->done(ok ? QDialog::Accepted : QDialog::Rejected);
    };
}

class WebCommandsWindowTest : public ::testing::Test
{
protected:
    WebCommandsWindowTest()
        : m_window(WebClass())
    {
        qputenv("MARKLOW_NO_KEYRING", "1");
        m_passwords = PasswordStore::ForProfile(m_window.Env().profile());
        WebSession& session = WebSession::Global();
        session.Reset();
        session.address = m_service.Address();
        session.caFile = WebTestService::CaFile();
        session.passwords = m_passwords.get();
        WindowWebTransport::Install();
        AppState::Global().teacherName = QStringLiteral("Ann Ames");
    }
    ~WebCommandsWindowTest() override
    {
        WebSession::Global().Reset();
        qunsetenv("MARKLOW_NO_KEYRING");
    }

    QJsonArray Query(const char* sql) const { return m_service.Query(QString::fromLatin1(sql)); }
    QString LastMessage() { return m_window.Env().prompt().Messages().back().text; }
    void SignUp()
    {
        m_dialogs.Answer(Look(QStringLiteral("web-teacher-information.png"), [](QDialog* dialog) {
            Type(dialog, "1218", kEmail);
            Type(dialog, "1216", kPassword);
            Type(dialog, "1217", kPassword);
        }));
    }

    GridWindow m_window;
    WebTestService m_service;
    std::unique_ptr<PasswordStore> m_passwords;
    ScriptedDialogs m_dialogs;
};

TEST_F(WebCommandsWindowTest, DeleteReportCardsSignsUpThenDeletesForTheCheckedStudents)
{
    QAction* item = m_window.MenuItem({QStringLiteral("&Web/EMail"), QStringLiteral("&Delete from Web")},
        ID_WEB_DELETE_REPORT_CARDS);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());

    SignUp();
    m_dialogs.Answer(Look(QStringLiteral("web-delete-from-web.png"), [](QDialog* dialog) {
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("1028"))->text(),
            QStringLiteral("Delete Report Cards for the following students:"));
        Click<QCheckBox>(dialog, "5001");
    }));
    m_dialogs.Answer(Look(QStringLiteral("web-results.png")));
    m_window.Command(ID_WEB_DELETE_REPORT_CARDS);

    EXPECT_EQ(m_dialogs.Shown(), (QStringList{QStringLiteral("Teacher Information"), QStringLiteral("Delete From Web"),
                                              QStringLiteral("Web Results")}));
    EXPECT_TRUE(WebSession::Global().signedIn);
    EXPECT_EQ(Query("SELECT webId FROM teachers"), (QJsonArray{QJsonValue(QJsonArray{kEmail})}));
    // Row 0 was asked for and refused (nothing posted), row 1 unchecked, row 2 has no web ID.
    EXPECT_EQ(Query("SELECT json_extract(fields, '$') FROM requests WHERE op = 'DeleteReport'").size(), 1);
    EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("A Report Card for ")));
}

// Request Student Web Password takes the student of the current cell once the teacher is
// signed in, and the grid lets go of that cell: a second request chooses no student.
TEST_F(WebCommandsWindowTest, RequestStudentPasswordTakesTheCurrentStudentAndLetsGoOfTheCell)
{
    m_window.ShowTab(1);
    CGBCellPane& body = m_window.Body();
    m_window.Click(body, body.Columns() * 1 + 1); // row 1
    ASSERT_NE(body.CurrentCell(), 0);
    SignUp();
    m_window.Env().prompt().QueueAnswer(Prompt::Answer::Yes);
    m_window.Command(ID_WEB_REQUEST_STUDENT_PASSWORD);
    EXPECT_EQ(body.CurrentCell(), 0);
    const auto& messages = m_window.Env().prompt().Messages();
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[messages.size() - 2].text,
        QStringLiteral("Retrieve password for %1?").arg(m_window.Doc().m_students[1]->GetName()));
    EXPECT_EQ(Query("SELECT count(*) FROM requests WHERE op = 'RememberStudentPassword'").at(0).toArray().at(0).toInt(), 1);

    const int shown = m_window.Messages();
    m_window.Command(ID_WEB_REQUEST_STUDENT_PASSWORD);
    EXPECT_EQ(m_window.Messages(), shown);
    EXPECT_EQ(Query("SELECT count(*) FROM requests WHERE op = 'RememberStudentPassword'").at(0).toArray().at(0).toInt(), 1);
}

TEST_F(WebCommandsWindowTest, TheAccountCommandsAndTheOtherDeletesShowTheirDialogs)
{
    // Change Data Web Address needs no sign-in and takes no http:// address.
    m_dialogs.Answer(Look(QStringLiteral("web-change-upload-address.png"), [this](QDialog* dialog) {
        QString http = m_service.Address();
        Type(dialog, "1028", http.replace(QStringLiteral("https:"), QStringLiteral("http:")));
    }));
    m_dialogs.Answer(Look(QStringLiteral("web-change-upload-address-again.png"), nullptr, false));
    m_window.Command(ID_WEB_CHANGE_DATA_ADDRESS);
    EXPECT_EQ(WebSession::Global().address, m_service.Address());
    EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("The data web address must be an https:// address")));
    ASSERT_EQ(m_dialogs.Shown().size(), 2);

    // Without an account: the sign-up of the next command creates it.
    SignUp();
    m_dialogs.Answer(Look(QStringLiteral("web-delete-web-report.png"), [](QDialog* dialog) {
        Click<QRadioButton>(dialog, "1129");
    }));
    m_dialogs.Answer(Look(QStringLiteral("web-subject.png"), [](QDialog* dialog) { Click<QCheckBox>(dialog, "5000"); }));
    m_dialogs.Answer(Look(QStringLiteral("web-results-subject.png")));
    m_window.Command(ID_WEB_DELETE_SUBJECT_REPORTS);
    EXPECT_EQ(Query("SELECT json_extract(fields, '$') FROM requests WHERE op = 'DeleteReport'").size(), 2);

    m_window.Command(ID_WEB_LOG_OFF);
    m_dialogs.Answer(Look(QStringLiteral("web-sign-in.png"), [](QDialog* dialog) {
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("1220"))->text(), kEmail);
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("1140"))->text(), kPassword);
    }));
    m_dialogs.Answer(Look(QStringLiteral("web-delete-message.png"), [](QDialog* dialog) { Click<QRadioButton>(dialog, "1135"); }));
    m_dialogs.Answer(Look(QStringLiteral("web-delete-messages.png")));
    m_dialogs.Answer(Look(QStringLiteral("web-results-message.png")));
    m_window.Command(ID_WEB_DELETE_MESSAGE);
    EXPECT_EQ(Query("SELECT json_extract(fields, '$') FROM requests WHERE op = 'DeleteReport'").size(), 4);

    m_dialogs.Answer(Look(QStringLiteral("web-remember-teacher-password.png")));
    m_window.Command(ID_WEB_REQUEST_TEACHER_PASSWORD);
    EXPECT_EQ(LastMessage(), QStringLiteral("Password emailed to %1.").arg(kEmail));

    m_dialogs.Answer(Look(QStringLiteral("web-sign-in-again.png")));
    m_dialogs.Answer(Look(QStringLiteral("web-change-teacher-information.png"), [](QDialog* dialog) {
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("1136"))->text(),
            QStringLiteral("Change web information for Ann Ames."));
    }, false));
    m_window.Command(ID_WEB_UPDATE_TEACHER);

    m_window.Command(ID_WEB_OPEN_LOGIN_PAGE);
    CGBDialogWebEnterTerm term;
    term.adjustSize();
    Screenshot(term, QStringLiteral("web-grading-period.png"));
}

} // namespace
