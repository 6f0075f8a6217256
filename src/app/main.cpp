#include "shell/CMainFrame.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("QuorvelSoftware"));
    QApplication::setApplicationName(QStringLiteral("G"));
    QApplication::setApplicationDisplayName(QStringLiteral("Marklow Rudodiruv"));

    CMainFrame frame;
    frame.showMaximized();
    return app.exec();
}
