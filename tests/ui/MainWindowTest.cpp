#include "shell/CMainFrame.h"

#include <QApplication>
#include <QMdiArea>

#include <gtest/gtest.h>

TEST(MainWindow, OpensWithAnMdiArea)
{
    CMainFrame frame;
    frame.show();
    EXPECT_NE(frame.MdiArea(), nullptr);
    EXPECT_EQ(frame.centralWidget(), frame.MdiArea());
    EXPECT_FALSE(frame.windowTitle().isEmpty());
}
