#pragma once

#include "shell/DocumentManager.h"
#include "shell/ShellDocument.h"

#include <QSet>
#include <QStringList>

#include <memory>

// A class document that only records what the application asks of it.
class FakeDocument : public ShellDocument
{
public:
    QString PathName() const override { return path; }
    bool IsModified() const override { return modified; }
    void SetModified(bool value, bool invalidateGrades) override
    {
        modified = value;
        // Once set, this stays set: neither a later call with false nor Save clears it.
        gradesInvalidated = gradesInvalidated || invalidateGrades;
        ++modifiedCalls;
    }
    bool Save() override
    {
        ++saves;
        modified = false;
        return true;
    }

    QString path;
    bool modified = false;
    bool gradesInvalidated = false;
    int modifiedCalls = 0;
    int saves = 0;
};

// Opens the files it was told are classes and makes the last one active.
class FakeDocuments : public DocumentManager
{
public:
    ShellDocument* ActiveDocument() override { return active.get(); }
    bool CanCreateClasses() const override { return true; }
    bool NewDocument() override
    {
        // Counted but refused, so the active document stays as it was.
        ++newDocuments;
        return false;
    }
    bool OpenDocumentFile(const QString& path) override
    {
        // Recorded before the check, so refused paths are in the list too.
        opened.append(path);
        if (!classFiles.contains(path))
            return false;
        // Destroys the document opened before, so pointers to it from ActiveDocument are no longer
        // valid. A refused path leaves it in place.
        active = std::make_unique<FakeDocument>();
        active->path = path;
        return true;
    }

    QSet<QString> classFiles;
    QStringList opened;
    int newDocuments = 0;
    std::unique_ptr<FakeDocument> active;
};
