#pragma once

#include "shell/DocumentManager.h"

#include <QString>

#include <functional>

class CMainFrame;

// Opens class files in class windows of the main window, and tells the application
// which class is in front.
class ClassWindowManager : public DocumentManager
{
public:
    // The main window is asked for when a class opens: it is made after the manager. The
    // new-class wizard shows and changes `programWebId`, the program's web login (its web
    // session's), which outlives the manager.
    ClassWindowManager(std::function<CMainFrame*()> mainFrame, QString& programWebId);

    ShellDocument* ActiveDocument() override;
    bool CanCreateClasses() const override { return true; }
    // File > New: the welcome page and the new-class wizard; the class made opens in a
    // class window, a class chosen on the welcome page opens as File > Open does.
    bool NewDocument() override;
    // A class already open comes to the front, by whatever path (a link, another mount) the
    // file is named; a file that cannot be opened is reported and opens no window.
    bool OpenDocumentFile(const QString& path) override;

private:
    std::function<CMainFrame*()> m_mainFrame;
    QString& m_programWebId;
};
