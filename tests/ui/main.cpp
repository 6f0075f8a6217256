#include "classwindow/ClassFeatures.h"
#include "shell/AnsiTextGuard.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Gives this test process a home of its own: the class folder, the backup copies and the
// desktop and menu shortcuts that the windows make land there, never in the user's folders
// nor where a test running at the same time writes.
void UsePrivateHome(const QTemporaryDir& home)
{
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path()));
    const std::pair<const char*, const char*> folders[] = {
        {"XDG_CONFIG_HOME", ".config"},
        {"XDG_DATA_HOME", ".local/share"},
        {"XDG_STATE_HOME", ".local/state"},
        {"XDG_CACHE_HOME", ".cache"},
    };
    for (const auto& [variable, folder] : folders)
        qputenv(variable, QFile::encodeName(home.filePath(QString::fromLatin1(folder))));
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests must not need a display.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    const QTemporaryDir home;
    if (!home.isValid())
        return 1;
    UsePrivateHome(home);
    QApplication app(argc, argv);
    // The text fields keep out what a class file cannot store, as in the program.
    AnsiTextGuard textGuard;
    app.installEventFilter(&textGuard);
    // The class windows have the program's features.
    const ClassFeatures features;
    return RUN_ALL_TESTS();
}
