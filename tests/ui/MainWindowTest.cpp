#include "shell/CMainFrame.h"
#include "shell/MessageBoxPrompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

TEST(MainWindow, OpensWithAnMdiArea)
{
    CMainFrame frame;
    frame.show();
    EXPECT_NE(frame.MdiArea(), nullptr);
    EXPECT_EQ(frame.centralWidget(), frame.MdiArea());
    EXPECT_FALSE(frame.windowTitle().isEmpty());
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
