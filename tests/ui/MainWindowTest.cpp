#include "shell/CMainFrame.h"
#include "shell/MessageBoxPrompt.h"
#include "widgets/DialogTitleWidth.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

TEST(MainWindow, OpensWithAnMdiArea)
{
    CMainFrame frame;
    frame.show();
    EXPECT_NE(frame.MdiArea(), nullptr);
    EXPECT_EQ(frame.centralWidget(), frame.MdiArea());
    EXPECT_EQ(DialogTitleWidth::ShownTitle(frame), QGuiApplication::applicationDisplayName());
}

TEST(MainWindow, MessageBoxesStandOverTheMainWindowUnderTheProgramsName)
{
    CMainFrame frame;
    frame.resize(800, 600);
    frame.show();
    QApplication::processEvents();
    MessageBoxPrompt prompt;
    // The titles the program's messages carry: the profile's name for those raised for the
    // application as a whole, the program's name for the others.
    for (const QString& title : {QStringLiteral("G"), QStringLiteral("Marklow Rudodiruv")}) {
        QWidget* owner = nullptr;
        QString shownTitle;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
            shownTitle = box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        });
        prompt.Inform(title, QStringLiteral("Saved."), Prompt::Icon::Information);
        EXPECT_EQ(owner, &frame) << title.toStdString();
        EXPECT_EQ(shownTitle, QStringLiteral("Marklow Rudodiruv")) << title.toStdString();
    }
}

// The file dialog writes its own settings file as it ends: it ends when the program is next
// idle after the name it gave was used (a class opened and painted), not before.
TEST(MainWindow, TheFileDialogWritesItsSettingsOnlyWhenTheProgramIsNextIdle)
{
    CMainFrame frame;
    frame.show();
    QApplication::processEvents();
    const QString settings
        = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/QtProject.conf");
    QFile::remove(settings);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("algebra.mkb"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QTimer choose;
    // The dialog is looked for among the windows shown: it need not have the keyboard yet.
    // The name is typed into its field, which selectFile leaves alone once it has the keyboard.
    QObject::connect(&choose, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!dialog || !dialog->isVisible() || !name)
                continue;
            choose.stop();
            name->setText(path);
            static_cast<QDialog*>(dialog)->accept();
            return;
        }
    });
    choose.start(10);
    Prompt::FileRequest request;
    request.title = QStringLiteral("Open");
    request.filter = QStringLiteral("Marklow files (*.mkb)");
    request.defaultName = dir.path();
    EXPECT_EQ(MessageBoxPrompt().AskFileName(request), std::optional<QString>(path));
    EXPECT_FALSE(QFileInfo::exists(settings)) << "written as the name was given";
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(QFileInfo::exists(settings));
    EXPECT_TRUE(frame.findChildren<QFileDialog*>().isEmpty());
}

// Save As cancelled, and at once a question (Clone asks whether the copy is a new class for
// web reporting) or another file dialog: the next window stands over the main window, never
// over the file dialog just hidden, which is deleted once the program is next idle and
// would take its children with it, a box on the stack among them.
TEST(MainWindow, AWindowOpenedRightAfterAFileDialogStandsOverTheMainWindow)
{
    CMainFrame frame;
    frame.show();
    QApplication::processEvents();
    const auto fileDialogWaitsToBeDeleted = [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(),
            [](const QWidget* window) { return qobject_cast<const QFileDialog*>(window) && window->isHidden(); });
    };
    // Each window is cancelled once it shows and the file dialog before it is gone.
    QWidget* owner = nullptr;
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || fileDialogWaitsToBeDeleted())
            return;
        owner = modal->parentWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            box->button(QMessageBox::No)->click();
        else
            qobject_cast<QDialog*>(modal)->reject();
    });
    cancel.start(10);
    MessageBoxPrompt prompt;
    Prompt::FileRequest request;
    request.title = QStringLiteral("Save As");
    request.filter = QStringLiteral("Marklow files (*.mkb)");
    request.save = true;
    const std::pair<const char*, std::function<void()>> nexts[] = {
        {"a question",
            [&] {
                EXPECT_EQ(prompt.Ask(QString(), QStringLiteral("Do you wish this class to be treated as a new class?"),
                              Prompt::Icon::Question, Prompt::Buttons::YesNo),
                    Prompt::Answer::No);
            }},
        {"a file dialog", [&] { EXPECT_EQ(prompt.AskFileName(request), std::nullopt); }},
    };
    for (const auto& [next, ask] : nexts) {
        ASSERT_EQ(prompt.AskFileName(request), std::nullopt);
        owner = nullptr;
        ask();
        EXPECT_EQ(owner, &frame) << next;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
