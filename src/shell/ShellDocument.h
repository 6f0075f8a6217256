#pragma once

#include <QString>

// What the application object needs of an open class: its file, its modified marker and
// a save to the same file without a dialog. The class document implements it.
class ShellDocument
{
public:
    virtual ~ShellDocument() = default;
    // Empty for a class that has no file yet.
    virtual QString PathName() const = 0;
    virtual bool IsModified() const = 0;
    // `invalidateGrades` also clears the grades-up-to-date latch.
    virtual void SetModified(bool modified, bool invalidateGrades) = 0;
    // File > Save of a class that has a file: writes it in place; false when that fails.
    virtual bool Save() = 0;
};
