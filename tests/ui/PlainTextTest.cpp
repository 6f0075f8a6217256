#include "GridWindow.h"
#include "attendance/AttendanceSetUpOperation.h"
#include "attendance/ClassAttendance.h"
#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "net/mail/ui/MailStudentsDialog.h"
#include "net/web/ui/CGBDialogWebDelete.h"
#include "platform/AppState.h"
#include "resources/CommandIds.h"
#include "resources/CommandTable.h"
#include "shell/CGApp.h"
#include "shell/DialogRunner.h"
#include "shell/MessageBoxPrompt.h"
#include "support/ClassBuilder.h"
#include "support/TestEnvironment.h"
#include "widgets/PlainText.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <set>

namespace {

// Names a hostile class file may carry. The picture is a harmless file of its own: a label
// that took the name for markup would load it and grow to its size.
struct HostileNames {
    explicit HostileNames(const QTemporaryDir& dir)
        : picture(dir.filePath(QStringLiteral("big.png")))
    {
        QImage drawing(400, 400, QImage::Format_RGB32);
        drawing.fill(Qt::red);
        drawing.save(picture);
        image = QStringLiteral("<img src=\"%1\">").arg(picture);
    }

    QString picture;
    QString image;
    const QString big = QStringLiteral("<h1>BIG</h1><font color=red>RED</font>");
    const QString ampersand = QStringLiteral("Tests & Quizzes");
    const QString subject = QStringLiteral("Math & Science");
};

// A prompt that declines every question and every file, so that walking the commands
// deletes, saves and overwrites nothing.
class DecliningPrompt : public Prompt
{
public:
    Answer Ask(const QString&, const QString&, Icon, Buttons buttons) override
    {
        switch (buttons) {
        case Buttons::YesNo:
        case Buttons::YesNoCancel:
            return Answer::No;
        case Buttons::OkCancel:
        case Buttons::RetryCancel:
            return Answer::Cancel;
        case Buttons::Ok:
            break;
        }
        return Answer::Ok;
    }
    std::optional<QString> AskFileName(const FileRequest&) override { return std::nullopt; }
};

// Checks every window it is given for names drawn as markup or with a mnemonic, and counts
// the names it found shown.
struct NameChecker {
    const HostileNames& names;
    int labels = 0;
    int mnemonicTexts = 0;

    bool Hostile(const QString& text) const
    {
        return text.contains(QStringLiteral("<h1>")) || text.contains(QStringLiteral("<img"));
    }

    // The '&' of "Tests & Quizzes" shown, not taken for a mnemonic: written "&&".
    void CheckMnemonic(const QString& text, const QString& where)
    {
        for (QString name : {names.ampersand, names.subject}) {
            const QString tail = name.section(QLatin1Char('&'), 1);
            if (!text.contains(tail))
                continue;
            ++mnemonicTexts;
            EXPECT_TRUE(text.contains(name.replace(QLatin1Char('&'), QStringLiteral("&&"))))
                << where.toStdString() << ": " << text.toStdString();
        }
    }

    void Check(QWidget& window, const QString& where)
    {
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (!Hostile(label->text()))
                continue;
            ++labels;
            // As QLabel decides: rich text when asked for, or when left to guess and the
            // text looks like markup.
            const bool rich = label->textFormat() == Qt::RichText
                || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            EXPECT_FALSE(rich) << where.toStdString() << ": " << label->text().toStdString();
        }
        for (const QTabBar* tabs : window.findChildren<QTabBar*>()) {
            for (int i = 0; i < tabs->count(); ++i)
                CheckMnemonic(tabs->tabText(i), where + QStringLiteral(" tab"));
        }
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
            CheckMnemonic(button->text(), where + QStringLiteral(" button"));
        for (const QAction* action : window.findChildren<QAction*>())
            CheckMnemonic(action->text(), where + QStringLiteral(" menu item"));
    }
};

// Shows each dialog the program runs, checks it and closes it unanswered.
class CheckingDialogs : public DialogRunner
{
public:
    explicit CheckingDialogs(NameChecker& checker)
        : m_checker(checker)
    {
        Install(this);
    }
    ~CheckingDialogs() override { Install(nullptr); }
    CheckingDialogs(const CheckingDialogs&) = delete;
    CheckingDialogs& operator=(const CheckingDialogs&) = delete;

    // Before each command: a dialog that comes back again and again (one that cannot be
    // cancelled) fails the test and is accepted.
    void NextCommand() { m_shownForCommand = 0; }

    int Run(QDialog& dialog) override
    {
        if (++m_shownForCommand > kMostDialogsOfACommand) {
            ADD_FAILURE() << "dialog shown again and again: " << dialog.windowTitle().toStdString();
            return QDialog::Accepted;
        }
        m_titles.insert(dialog.windowTitle());
        dialog.show();
        QApplication::processEvents();
        m_checker.Check(dialog, dialog.windowTitle());
        dialog.hide();
        return QDialog::Rejected;
    }

    const std::set<QString>& Titles() const { return m_titles; }

private:
    static constexpr int kMostDialogsOfACommand = 10;

    NameChecker& m_checker;
    std::set<QString> m_titles;
    int m_shownForCommand = 0;
};

std::unique_ptr<CGDoc> HostileClass(const HostileNames& names)
{
    auto doc = ClassBuilder().Students(4).Categories(3).Assignments(3).Build();
    doc->m_info.className = QStringLiteral("Period [*] 3");
    doc->SetTitle(QString());
    doc->SubjectInFront()->m_name = names.subject;
    doc->SubjectInFront()->Category(1)->SetName(names.big);
    doc->SubjectInFront()->Category(2)->SetName(names.ampersand);
    doc->SubjectInFront()->Category(3)->SetName(names.image);
    doc->m_students[0]->SetName(names.image);
    doc->m_students[1]->SetName(names.big);
    doc->m_students[2]->SetName(names.ampersand);
    doc->CalculateGrades(false);
    return doc;
}

// Commands that leave the class, reach out to a mail or web service, open a window of their
// own, or turn on category weights (whose dialog cannot be cancelled: changing weights,
// walked, shows the same dialog); the others are walked.
bool Walked(int id)
{
    if (id == ID_GRADING_WEIGHTED_CATEGORIES)
        return false;
    QObject owner;
    PlainText::Install(owner);
    const QString name = CommandTable::Find(id)->name;
    for (const char* prefix : {"ID_FILE_", "ID_APP_", "ID_WEB_", "ID_EMAIL_", "ID_HELP_", "ID_WINDOW_"}) {
        if (name.startsWith(QLatin1String(prefix)))
            return false;
    }
    return id != ID_CONFIGURE_EMAIL;
}

} // namespace

// A class whose names look like markup or carry '&': every pane, tab and dialog the class's
// commands show draws them as typed, never as rich text (a picture loaded, big red text)
// and never with a mnemonic.
TEST(PlainText, EveryPaneAndDialogShowsHostileNamesAsTyped)
{
    const QTemporaryDir dir;
    const HostileNames names(dir);
    QObject owner;
    PlainText::Install(owner);
    DecliningPrompt declining;
    GridWindow window(HostileClass(names));
    AppState::Global().prompt = &declining;
    ClassAttendance attendance(window.Doc());
    ASSERT_EQ(AttendanceSetUpOperation::Apply(attendance,
                  {QDate(2024, 9, 2), QDate(2024, 10, 31), AttendanceCalendar::MondayToFriday(), std::nullopt},
                  declining, &window.Env().profile()),
        AttendanceOutcome::Done);
    window.Frame().FillTabs();
    NameChecker checker{names};
    CheckingDialogs dialogs(checker);

    // Every tab of the strip, the report tabs among them.
    const int tabs = window.Frame().CategoryTabs()->count();
    for (int tab = 0; tab < tabs; ++tab) {
        window.ShowTab(tab);
        QApplication::processEvents();
        checker.Check(window.Main(), QStringLiteral("tab %1").arg(tab));
    }
    // Every command of the class, from the grid with an assignment chosen.
    for (const CommandInfo& command : CommandTable::Commands()) {
        if (!Walked(command.id))
            continue;
        window.ShowTab(1);
        window.Click(window.Body(), 1);
        dialogs.NextCommand();
        window.Command(command.id);
        QApplication::processEvents();
        checker.Check(window.Main(), command.name);
    }
    // The student lists of the mail and web commands.
    std::vector<MailSteps::StudentRow> rows;
    for (std::size_t row = 0; row < window.Doc().m_students.size(); ++row)
        rows.push_back({int(row), window.Doc().m_students[row]->GetName(), QStringLiteral("parent@example.org"), true});
    MailStudentsDialog mail(MailStudentsDialog::ClassDesign(), rows);
    dialogs.Run(mail);
    CGBDialogWebDelete web(QStringLiteral("Delete Report Cards for the following students:"), window.Doc());
    dialogs.Run(web);

    // The main window's title shows the class's name whole.
    EXPECT_TRUE(window.Main().windowHandle()->title().contains(QStringLiteral("Period [*] 3")))
        << window.Main().windowHandle()->title().toStdString();

    // The walk saw the names in the panes and dialogs that show them.
    EXPECT_GE(checker.labels, 20);
    EXPECT_GE(checker.mnemonicTexts, 4);
    for (const char* title : {"Customize Report", "Delete Student", "Comments"})
        EXPECT_EQ(dialogs.Titles().count(QString::fromLatin1(title)), 1u) << title;
}

// The program's message boxes show a name they quote as typed.
TEST(PlainText, MessageBoxesShowMarkupAsTyped)
{
    const QString name = QStringLiteral("<h1>BIG</h1><font color=red>RED</font>");
    MessageBoxPrompt prompt;
    Qt::TextFormat format = Qt::RichText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    prompt.Inform(QString(), name + QStringLiteral(" cannot be read."), Prompt::Icon::Warning);
    EXPECT_EQ(format, Qt::PlainText);
}

// The program makes its labels plain as it starts, before any class is shown.
TEST(PlainText, TheProgramDrawsNoLabelAsRichText)
{
    TestEnvironment env;
    CGApp app{CGApp::Services{&env.profile(), &env.prompt(), &env.clock(), nullptr}};
    app.SetSplashEnabled(false);
    env.profile().Set(ProfileKey::DontShowWelcome, 1);
    ASSERT_TRUE(app.InitInstance({}));
    QLabel label(QStringLiteral("<h1>BIG</h1>"));
    label.show();
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
}
