#include "classwindow/ClassFeatures.h"
#include "classwindow/ClassWindowManager.h"
#include "document/ui/CGBDialogShortcut.h"
#include "net/secrets/KeyringSecrets.h"
#include "net/web/ui/WebClientStart.h"
#include "platform/AppState.h"
#include "platform/ProgramName.h"
#include "resources/CommandIcons.h"
#include "samples/SampleClasses.h"
#include "shell/AnsiTextGuard.h"
#include "shell/CGApp.h"
#include "shell/DisplayCheck.h"

#include <QApplication>

#include <optional>

int main(int argc, char* argv[])
{
    std::optional<DisplayCheck::Guard> display(std::in_place, argc, argv);
    QApplication app(argc, argv);
    display.reset();
    // The desktop keyring, asked on a thread of its own, outlives every password store.
    KeyringSecrets keyring(KeyringSecrets::kProgramService);
    AppState::Global().keyring = &keyring;
    QApplication::setOrganizationName(QStringLiteral("QuorvelSoftware"));
    QApplication::setApplicationName(QStringLiteral("G"));
    QApplication::setApplicationDisplayName(ProgramName::kTitle);
    QGuiApplication::setDesktopFileName(QStringLiteral("marklow"));
    QApplication::setWindowIcon(CommandIcons::ApplicationIcon());
    CommandIcons::UseDesktopTheme();
    // Every text field of the program keeps out what a class file cannot store.
    AnsiTextGuard textGuard;
    app.installEventFilter(&textGuard);

    // Class windows have the program's features; class files open in class windows of the
    // application's main window. The manager outlives the application made below, which
    // holds it. File > New's wizard keeps the teacher's web login in the features' web
    // session, as sign-in and Class Information do.
    ClassFeatures features;
    const CGApp* application = nullptr;
    ClassWindowManager documents(
        [&application] { return application ? application->MainFrame() : nullptr; }, features.Web().webId);
    // The shortcut offer shows its dialog.
    DesktopShortcut::Current().ask = &CGBDialogShortcut::Ask;
    CGApp gradebook;
    application = &gradebook;
    gradebook.SetDocumentManager(&documents);
    // The sample classes are in the class folder before the welcome offers them; a folder
    // that cannot be written only leaves them out.
    SampleClasses::InstallAtStart(AppState::Global(), *AppState::Global().profile);
    // The features' web session reaches the web service as the teacher last chose it, and
    // keeps the web password where the program keeps it, telling the teacher where.
    WebClientStart web(features.Web(), *AppState::Global().profile, AppState::Global().keyring, AppState::Global().prompt);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (!gradebook.InitInstance(arguments))
        return 1;
    return QApplication::exec();
}
