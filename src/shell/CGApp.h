#pragma once

#include "shell/CommandSet.h"
#include "shell/IdleAutoSave.h"
#include "shell/ProgramServices.h"
#include "shell/StartupPassword.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class CMainFrame;
class Clock;
class DocumentManager;
class HelpWindow;
class Profile;
class Prompt;
class QPrinter;
class RecentFileList;
class UrlOpener;

// The application object: starts the program, answers the application-wide commands,
// keeps the recent-file list and the shared grid colours, and saves the active class on
// idle. It runs on the QApplication that main() makes, and installs the services that
// the core reads through AppState. Its main window passes it to the class windows as
// their program's services.
class CGApp : public QObject, public CommandSet, public ProgramServices
{
    Q_OBJECT
public:
    // Services to use instead of the program's own (tests pass theirs); null: the program's.
    struct Services {
        Profile* profile = nullptr;
        Prompt* prompt = nullptr;
        const Clock* clock = nullptr;
        UrlOpener* urlOpener = nullptr;
    };
    static const QColor kDarkStripe;
    static const QColor kLightStripe;
    static const QColor kClassroom;
    static const QColor kSeat;
    // Report comments 0 to 10 written to the profile where they are missing.
    static const std::array<QString, 11> kDefaultComments;

    CGApp();
    explicit CGApp(const Services& services);
    ~CGApp() override;

    // The start-up; false ends the program before the event loop runs. A main window closed
    // meanwhile (the window system may close it as soon as it shows) ends the start there,
    // and the event loop as soon as it runs.
    bool InitInstance(const QStringList& arguments);
    // Tests start without the splash window and its wait.
    void SetSplashEnabled(bool enabled) { m_splashEnabled = enabled; }
    // The longest the splash holds start-up, whatever the clock does meanwhile.
    static constexpr int kSplashWaitMs = 2000;

    CMainFrame* MainFrame() const { return m_mainFrame.get(); }
    const StartupPassword& Password() const override { return m_password; }
    const SharedBrushes& Brushes() const override { return m_brushes; }
    void SetBrushes(const SharedBrushes& brushes) override { m_brushes = brushes; }
    IdleAutoSave& Idle() { return m_idle; }
    RecentFileList& RecentFiles() { return *m_recentFiles; }
    QPrinter& Printer() override;

    // The class document installs its manager; until then opening and creating classes is
    // disabled.
    void SetDocumentManager(DocumentManager* documents) { m_documents = documents; }
    bool OpenDocumentFile(const QString& path) override;
    void AddToRecentFileList(const QString& path) override;

    void OfferLandscapePrinting() override;
    void ResetPrintOrientation() override;

    static void WriteDefaultComments(Profile& profile);
    static SharedBrushes MakeBrushes(const Profile& profile, bool gradebookColors);

    void OnAppAbout();
    void OnFileAutoSave();
    void OnGradingAutoCalculate();
    void OnFilePassword();
    void OnFileTeacherNames();
    void OnClassGradebookColor();
    void OnFileOpenBackupFolder();
    void OnFileChangeBackupLocation();
    void OnHelpTopics();
    // The report cards' grade point scale: the dialog when asked, or when a threshold is
    // missing. It starts from the stored scale; only OK stores its four values.
    void SetGpaScale(bool ask) override;
    void SaveSettingsAtExit() override;
    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnOpenRecentFile(int index);

    // The user's guide (HTML) of the program; empty when there is none.
    static QString HelpFile();
    // Where the guide is looked for, in order: a "help" folder next to the program (the
    // build tree), the share folder beside the program's folder, the installed share folder.
    static QStringList HelpFolders(const QString& programFolder);
    // The first folder's "index.html" that exists; empty when none does.
    static QString HelpFileIn(const QStringList& folders);

private:
    // The application's commands: the program-wide switches, opening classes, the
    // password, the backup folder, printing set-up, help and the about box.
    std::vector<Row> CommandRows();
    void InstallServices(const Services& services);
    bool AskStartupPassword();
    bool ProcessCommandLine(const QStringList& arguments);
    void ShowSplashAndWait();
    // Whether the main window was closed during the start; the exit then runs once the start
    // is over.
    bool ClosedWhileStarting();
    void WatchIdle();
    void OnEventLoopIdle();
    // The idle auto-save's check, once no command runs.
    void RunIdleCheck();
    void UpdateRecentFileMenu();
    // Writes what the profile held during an open once the class window in front has been
    // painted, or after kWritesHeldMs at the latest; at once without a window.
    void ReleaseWritesAfterPaint();
    static constexpr int kWritesHeldMs = 1000;

    std::unique_ptr<Profile> m_ownProfile;
    std::unique_ptr<Prompt> m_ownPrompt;
    std::unique_ptr<UrlOpener> m_ownUrlOpener;
    Profile* m_profile = nullptr;
    StartupPassword m_password;
    SharedBrushes m_brushes;
    std::unique_ptr<RecentFileList> m_recentFiles;
    std::uint64_t m_writeHolds = 0; // opens that held the profile's writes
    std::unique_ptr<CMainFrame> m_mainFrame;
    QPointer<HelpWindow> m_helpWindow; // owned by the main frame
    std::unique_ptr<QPrinter> m_printer;
    DocumentManager* m_documents = nullptr;
    IdleAutoSave m_idle;
    bool m_splashEnabled = true;
    bool m_inIdleCheck = false;
    bool m_landscapeAsked = false;
    bool m_landscapeDeclined = false;
};
