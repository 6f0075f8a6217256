#include "shell/CMainFrame.h"

#include <QMdiArea>

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent)
    , m_mdiArea(new QMdiArea(this))
{
    setObjectName(QStringLiteral("MainFrame"));
    setWindowTitle(QStringLiteral("Marklow Rudodiruv"));
    m_mdiArea->setObjectName(QStringLiteral("MdiArea"));
    setCentralWidget(m_mdiArea);
    resize(1024, 720);
}
