#pragma once

#include <QString>

class ShellDocument;

// The classes the program has open and the ways to open one: File > New, File > Open,
// the recent-file list, the command line and Open Backup Folder all come here. The class
// document provides it; until it is installed those commands are disabled.
class DocumentManager
{
public:
    virtual ~DocumentManager() = default;
    // The class of the active class window, or null.
    virtual ShellDocument* ActiveDocument() = 0;
    // Whether File > New can set up a class.
    virtual bool CanCreateClasses() const = 0;
    // Starts the new-class flow; false when no class results.
    virtual bool NewDocument() = 0;
    // Opens the class file in a class window; false when it cannot be opened.
    virtual bool OpenDocumentFile(const QString& path) = 0;
};
