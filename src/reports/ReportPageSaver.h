#pragma once

#include <QString>

class CGBHTMLFile;
struct AppState;

// Saves a report's HTML page as the Web Page command does, asking and telling through the
// program's prompt and remembering the folder in its profile.
class ReportPageSaver
{
public:
    // In batch mode the page goes to the default reports folder under the proposed name,
    // without a question. Otherwise the teacher chooses the file, starting in the folder
    // last used, which is then remembered. Returns the name of the file written (without
    // folder); empty when the teacher cancelled or the file could not be written, which
    // the teacher is told. A page that cannot be written whole leaves no file behind.
    static QString Save(const CGBHTMLFile& page, const QString& proposedName, bool batchMode, const AppState& app);
};
