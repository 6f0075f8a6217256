#include "resources/CommandIcons.h"
#include "shell/CGApp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("QuorvelSoftware"));
    QApplication::setApplicationName(QStringLiteral("G"));
    QApplication::setApplicationDisplayName(QStringLiteral("Marklow Rudodiruv"));
    QGuiApplication::setDesktopFileName(QStringLiteral("marklow"));
    QApplication::setWindowIcon(CommandIcons::ApplicationIcon());
    CommandIcons::UseDesktopTheme();

    CGApp gradebook;
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (!gradebook.InitInstance(arguments))
        return 1;
    return QApplication::exec();
}
