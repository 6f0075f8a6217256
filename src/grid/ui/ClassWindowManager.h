#pragma once

#include "shell/DocumentManager.h"

#include <functional>

class CMainFrame;

// Opens class files in class windows of the main window, and tells the application
// which class is in front.
class ClassWindowManager : public DocumentManager
{
public:
    // The main window is asked for when a class opens: it is made after the manager.
    explicit ClassWindowManager(std::function<CMainFrame*()> mainFrame);

    ShellDocument* ActiveDocument() override;
    // Classes are set up by the new-class wizard, which is not part of the class window;
    // until it is installed File > New stays disabled and no class results.
    bool CanCreateClasses() const override { return false; }
    bool NewDocument() override;
    // A class already open comes to the front; a file that cannot be opened is reported
    // and opens no window.
    bool OpenDocumentFile(const QString& path) override;

private:
    std::function<CMainFrame*()> m_mainFrame;
};
