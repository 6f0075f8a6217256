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

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests must not need a display.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
