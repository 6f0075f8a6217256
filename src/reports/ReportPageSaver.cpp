/*
 * Picks a path for a report's web page, writes the page there and reports a failure. ChoosePath
 * settles the path with or without a question, and an empty path means there is nothing to write.
 */
#include "reports/ReportPageSaver.h"

#include "platform/AppState.h"
#include "platform/Profile.h"
#include "platform/ProgramName.h"
#include "platform/Prompt.h"
#include "reports/CGBHTMLFile.h"
#include "reports/ReportFileNames.h"

#include <QDir>
#include <QFileInfo>

namespace {


// The path to write: the default folder in batch mode, else the teacher's choice.
QString ChoosePath(const QString& proposedName, bool batchMode, const AppState& app)
{
    // Without a prompt nobody can be asked, so that case is handled like batch mode. The folder is
    // created first because it may not exist yet.
    if (batchMode || !app.prompt) {
        const QString folder = ReportFileNames::DefaultFolder();
        QDir().mkpath(folder);
        return QDir(folder).filePath(proposedName);
    }
    const QString folder = app.profile ? ReportFileNames::SaveFolder(*app.profile) : ReportFileNames::DefaultFolder();
    Prompt::FileRequest request;
    request.save = true;
    request.filter = QStringLiteral("Web Page File (*.html)");
    request.defaultName = QDir(folder).filePath(proposedName);
    request.defaultSuffix = QStringLiteral("html");
    const std::optional<QString> chosen = app.prompt->AskFileName(request);
    if (!chosen || chosen->isEmpty())
        return {};
    // Remembered before the page is written, so the folder is kept even when saving then fails; a
    // cancelled choice never gets here.
    if (app.profile)
        ReportFileNames::RememberSaveFolder(*app.profile, *chosen);
    return *chosen;
}

} // namespace

QString ReportPageSaver::Save(const CGBHTMLFile& page, const QString& proposedName, bool batchMode, const AppState& app)
{
    const QString path = ChoosePath(proposedName, batchMode, app);
    if (path.isEmpty())
        return {};
    QString error;
    if (page.Save(path, &error))
        return QFileInfo(path).fileName();
    if (Prompt* prompt = app.prompt) {
        // Both texts go in through one arg call, so a percent sign in the path is not taken for a
        // placeholder.
        prompt->Ask(ProgramName::kTitle,
            QStringLiteral("The web page could not be saved as \"%1\".\n\n%2").arg(QDir::toNativeSeparators(path), error),
            Prompt::Icon::Warning, Prompt::Buttons::Ok);
    }
    return {};
}
