#include "shell/CGApp.h"

#include "document/ClassBackup.h"
#include "document/ClassFolder.h"
#include "platform/AppState.h"
#include "platform/Clock.h"
#include "platform/Profile.h"
#include "platform/TeacherNames.h"
#include "platform/UrlOpener.h"
#include "resources/CommandIcons.h"
#include "resources/CommandIds.h"
#include "shell/AfterFirstPaint.h"
#include "shell/CAboutDialog.h"
#include "shell/CGBDialogBackupLocation.h"
#include "shell/CGBDialogEnterPassword.h"
#include "shell/CGBDialogEnterPassword1.h"
#include "shell/CGBDialogSetGPA.h"
#include "shell/CGBDialogTeacherNames.h"
#include "shell/CMainFrame.h"
#include "shell/CSplashWnd.h"
#include "shell/ExitSequence.h"
#include "shell/CommandActions.h"
#include "shell/DesktopUrlOpener.h"
#include "shell/DialogRunner.h"
#include "shell/DocumentManager.h"
#include "shell/HelpWindow.h"
#include "shell/MessageBoxPrompt.h"
#include "shell/RecentFileList.h"
#include "shell/RunningCommand.h"
#include "shell/ShellDocument.h"
#include "shell/ShellTexts.h"
#include "widgets/DialogTitleWidth.h"
#include "widgets/PlainText.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QThread>
#include <QTimer>

#include <openssl/ssl.h>

namespace {

const QString kClassFilter = QStringLiteral("Marklow files (*.mkb);;All Files (*)");

// A profile colour: 0x00BBGGRR, 0 for the built-in colour.
QColor ProfileColour(const Profile& profile, const QString& key, const QColor& builtIn)
{
    const int value = profile.Int(ProfileKey::Colour, key);
    if (value == 0)
        return builtIn;
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The icon of the class files the recent-file list holds: the desktop's icon of their type,
// the program's icon where that type is not installed.
QIcon ClassFileIcon()
{
    return QIcon::fromTheme(QStringLiteral("application-x-marklow-class"), CommandIcons::ApplicationIcon());
}

} // namespace

const QColor CGApp::kDarkStripe(128, 255, 180);
const QColor CGApp::kLightStripe(255, 255, 217);
const QColor CGApp::kClassroom(255, 255, 0);
const QColor CGApp::kSeat(128, 255, 255);

const std::array<QString, 11> CGApp::kDefaultComments = {
    QStringLiteral("first.name is a pleasure to have in class."),
    QStringLiteral("first.name's work has shown great improvement."),
    QStringLiteral("first.name needs to spend more time on homework."),
    QStringLiteral("first.name's last paper was excellent."),
    QStringLiteral("first.name's test scores have been dropping."),
    QStringLiteral("Please call me at your earliest convenience."),
    QStringLiteral("first.name spends too much class time socializing."),
    QStringLiteral("Absences are affecing first.name's achievement."),
    QStringLiteral("Es un placer tener que first.name en clase."),
    QStringLiteral("first.name teine que estudiar mas su tarea."),
    QStringLiteral("Favor de llamarme por telefono cuando usted lo crea conveniente."),
};

CGApp::CGApp()
    : CGApp(Services{})
{
}

CGApp::CGApp(const Services& services)
    : m_idle([this] { return m_documents; }, [this] { OnFileAutoSave(); })
{
    SetRows(CommandRows());
    InstallServices(services);
    AppState& state = AppState::Global();
    state.autoSave = true;
    state.autoCalculate = true;
    state.gradebookColors = true;
}

CGApp::~CGApp()
{
    m_mainFrame.reset();
    AppState& state = AppState::Global();
    if (state.profile == m_ownProfile.get())
        state.profile = nullptr;
    if (state.prompt == m_ownPrompt.get())
        state.prompt = nullptr;
    if (state.urlOpener == m_ownUrlOpener.get())
        state.urlOpener = nullptr;
}

void CGApp::InstallServices(const Services& services)
{
    if (!services.profile)
        m_ownProfile = std::make_unique<Profile>();
    if (!services.prompt)
        m_ownPrompt = std::make_unique<MessageBoxPrompt>();
    if (!services.urlOpener)
        m_ownUrlOpener = std::make_unique<DesktopUrlOpener>();
    m_profile = services.profile ? services.profile : m_ownProfile.get();
    AppState& state = AppState::Global();
    state.profile = m_profile;
    state.prompt = services.prompt ? services.prompt : m_ownPrompt.get();
    state.clock = services.clock ? services.clock : &Clock::System();
    state.urlOpener = services.urlOpener ? services.urlOpener : m_ownUrlOpener.get();
}

bool CGApp::InitInstance(const QStringList& arguments)
{
    DialogTitleWidth::Install(*this);
    PlainText::Install(*this);
    // OpenSSL 3 locks for itself; what remains is loading the error texts.
    if (OPENSSL_init_ssl(OPENSSL_INIT_LOAD_SSL_STRINGS | OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr) != 1) {
        AppState::Global().prompt->Inform(ShellTexts::kApplicationTitle,
            QStringLiteral("Failed to create SSL critical sections required for OpenSSL"), Prompt::Icon::Error);
        return false;
    }
    AppState::Global().ReadProfile(*m_profile);
    m_password.Load(*m_profile);
    if (m_password.AskedAtStartup() && !AskStartupPassword())
        return false;
    WriteDefaultComments(*m_profile);
    m_recentFiles = std::make_unique<RecentFileList>(*m_profile);

    m_mainFrame = std::make_unique<CMainFrame>();
    m_mainFrame->Router().SetTarget(CommandRouter::Slot::Application, this);
    m_mainFrame->UseProgram(this);
    m_mainFrame->RestoreBandState(*m_profile, QStringLiteral("RebarState"));
    // A close asked for while the program starts ends it once the start is over.
    m_mainFrame->Exit().SetStarting(true);
    m_mainFrame->showMaximized();
    ShowSplashAndWait();
    if (!ClosedWhileStarting()) {
        UpdateRecentFileMenu();
        if (!ProcessCommandLine(arguments))
            return false;
        m_brushes = MakeBrushes(*m_profile, AppState::Global().gradebookColors);
        m_mainFrame->Actions().RefreshAll();
        m_mainFrame->repaint();
        WatchIdle();
        ClosedWhileStarting();
    }
    m_mainFrame->Exit().SetStarting(false);
    return true;
}

bool CGApp::ClosedWhileStarting()
{
    if (!m_mainFrame->Exit().Requested())
        return false;
    CSplashWnd::CloseSplash();
    return true;
}

bool CGApp::AskStartupPassword()
{
    CGBDialogEnterPassword1 dialog;
    return DialogRunner::Exec(dialog) == QDialog::Accepted && m_password.Matches(dialog.Password());
}

void CGApp::WriteDefaultComments(Profile& profile)
{
    for (std::size_t k = 0; k < kDefaultComments.size(); ++k) {
        const QString number = QString::number(k);
        const QString value = profile.Text(ProfileKey::StandardComment, number);
        if (value.isEmpty() || value == QLatin1String("0"))
            profile.Set(ProfileKey::StandardComment, kDefaultComments[k], number);
    }
}

CGApp::SharedBrushes CGApp::MakeBrushes(const Profile& profile, bool gradebookColors)
{
    SharedBrushes brushes;
    if (gradebookColors) {
        brushes.darkStripe = ProfileColour(profile, QStringLiteral("Dark Stripe"), kDarkStripe);
        brushes.lightStripe = ProfileColour(profile, QStringLiteral("Light Stripe"), kLightStripe);
    }
    brushes.classroom = ProfileColour(profile, QStringLiteral("Classroom"), kClassroom);
    brushes.seat = ProfileColour(profile, QStringLiteral("Seat"), kSeat);
    return brushes;
}

void CGApp::ShowSplashAndWait()
{
    CSplashWnd::EnableSplash(m_splashEnabled);
    if (!m_splashEnabled)
        return;
    CSplashWnd::ShowSplash(m_mainFrame.get());
    // The splash stays at least until the clock's whole seconds have advanced by 2, which
    // takes 2 s at most: a steady timer ends the wait then, so that a clock set back
    // meanwhile (a time sync as the session starts) cannot hold the program here. The
    // windows are exposed and painted meanwhile, or a display shows them black; keys and
    // clicks wait, so the first one after that closes the splash.
    const Clock& clock = *AppState::Global().clock;
    const std::int64_t start = clock.Now();
    QElapsedTimer waited;
    waited.start();
    while (clock.Now() - start < 2 && waited.elapsed() < kSplashWaitMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(20);
    }
    // What the wait held back is handled before the start goes on: the window manager's
    // close of the main window is held back as input too, and left for the welcome page's
    // loop it would be dropped there, the main window being blocked under the page. The
    // keys and clicks held back meet the splash, which takes them. Held input is handed on
    // only once the event loop is woken, as it is here.
    QAbstractEventDispatcher::instance()->wakeUp();
    QCoreApplication::processEvents();
}

bool CGApp::ProcessCommandLine(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        if (!argument.startsWith(QLatin1Char('-')))
            return OpenDocumentFile(argument);
    }
    if (m_documents)
        m_documents->NewDocument();
    return true;
}

bool CGApp::OpenDocumentFile(const QString& path)
{
    // Nothing is written to disk before the class is painted: the profile's writes (the
    // recent-file list, the folder opened from) wait until then.
    m_profile->HoldWrites();
    const bool opened = m_documents && m_documents->OpenDocumentFile(path);
    if (opened)
        AddToRecentFileList(path);
    ReleaseWritesAfterPaint();
    return opened;
}

void CGApp::ReleaseWritesAfterPaint()
{
    const std::uint64_t hold = ++m_writeHolds;
    const auto release = [this, hold] {
        if (hold == m_writeHolds)
            m_profile->ReleaseWrites();
    };
    QMdiSubWindow* window = m_mainFrame ? m_mainFrame->MdiArea()->currentSubWindow() : nullptr;
    if (!window || !window->widget()) {
        release();
        return;
    }
    AfterFirstPaint::Run(*window->widget(), *this, release);
    // A window shown before (a class opened again) may not be painted anew.
    QTimer::singleShot(kWritesHeldMs, this, release);
}

void CGApp::AddToRecentFileList(const QString& path)
{
    m_recentFiles->Add(path);
    UpdateRecentFileMenu();
}

void CGApp::UpdateRecentFileMenu()
{
    if (!m_mainFrame)
        return;
    const QIcon icon = ClassFileIcon();
    std::vector<CommandActions::RecentFile> files;
    for (int i = 0; i < m_recentFiles->Files().size(); ++i)
        files.push_back({m_recentFiles->MenuText(i), icon});
    m_mainFrame->Actions().SetRecentFiles(std::move(files));
}

void CGApp::WatchIdle()
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &CGApp::OnEventLoopIdle);
}

void CGApp::OnEventLoopIdle()
{
    // Idle time is the main loop's: modal dialogs and open menus run loops of their own, and
    // a command turns the loop in its middle (RunningCommand).
    if (m_inIdleCheck || RunningCommand::Any() || QApplication::activeModalWidget()
        || QApplication::activePopupWidget())
        return;
    const IdleAutoSave::Tick tick = m_idle.Count();
    if (tick == IdleAutoSave::Tick::NewClassHandled)
        return;
    if (tick == IdleAutoSave::Tick::CheckDue) {
        // The check may show a message, which must not run inside the dispatcher.
        QTimer::singleShot(0, this, [this] { RunIdleCheck(); });
    }
    if (m_mainFrame)
        m_mainFrame->Actions().RefreshAll();
}

void CGApp::RunIdleCheck()
{
    // A command begun before the check came keeps it for its end.
    if (RunningCommand::Hold(*this, [this] { RunIdleCheck(); }))
        return;
    m_inIdleCheck = true;
    m_idle.Check();
    m_inIdleCheck = false;
}

QPrinter& CGApp::Printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>();
    return *m_printer;
}

void CGApp::OfferLandscapePrinting()
{
    if (m_landscapeDeclined)
        return;
    if (!m_landscapeAsked) {
        m_landscapeAsked = true;
        const Prompt::Answer answer = AppState::Global().prompt->Ask(ShellTexts::kApplicationTitle,
            QStringLiteral("This report will probably look better printed sideways on the page (landscape setting). "
                           "Do you wish to use landscape setting?"),
            Prompt::Icon::Question, Prompt::Buttons::YesNo);
        if (answer == Prompt::Answer::No) {
            m_landscapeAsked = false;
            m_landscapeDeclined = true;
            return;
        }
    }
    Printer().setPageOrientation(QPageLayout::Landscape);
}

void CGApp::ResetPrintOrientation()
{
    m_landscapeDeclined = false;
    m_landscapeAsked = false;
    Printer().setPageOrientation(QPageLayout::Portrait);
}

QStringList CGApp::HelpFolders(const QString& programFolder)
{
    const QDir program(programFolder);
    QStringList folders = {program.filePath(QStringLiteral("help")),
        program.filePath(QStringLiteral("../share/marklow/help"))};
#ifdef MARKLOW_HELP_DIR
    folders << QStringLiteral(MARKLOW_HELP_DIR);
#endif
    return folders;
}

QString CGApp::HelpFileIn(const QStringList& folders)
{
    for (const QString& folder : folders) {
        const QString index = QDir(folder).filePath(QStringLiteral("index.html"));
        if (QFileInfo::exists(index))
            return QDir::cleanPath(QFileInfo(index).absoluteFilePath());
    }
    return {};
}

QString CGApp::HelpFile()
{
    // Looked up once: the command state asks for it every time the event loop goes idle.
    static const QString file = HelpFileIn(HelpFolders(QCoreApplication::applicationDirPath()));
    return file;
}

std::vector<CommandSet::Row> CGApp::CommandRows()
{
    const auto documents = [this] { return m_documents != nullptr; };
    std::vector<Row> rows = {
        {.id = ID_APP_ABOUT, .run = [this] { OnAppAbout(); }},
        {.id = ID_APP_EXIT, .run = [this] { m_mainFrame->close(); }},
        {.id = ID_FILE_AUTO_SAVE, .run = [this] { OnFileAutoSave(); }, .checked = [] { return AppState::Global().autoSave; }},
        {.id = ID_GRADING_AUTO_CALCULATE,
            .run = [this] { OnGradingAutoCalculate(); },
            .checked = [] { return AppState::Global().autoCalculate; }},
        {.id = ID_FILE_PASSWORD, .run = [this] { OnFilePassword(); }},
        {.id = ID_FILE_TEACHER_NAMES, .run = [this] { OnFileTeacherNames(); }},
        {.id = ID_CLASS_GRADEBOOK_COLOR,
            .run = [this] { OnClassGradebookColor(); },
            .text =
                [] {
                    return AppState::Global().gradebookColors ? QStringLiteral("Rudodiruv Color Off")
                                                              : QStringLiteral("Rudodiruv Color On");
                }},
        {.id = ID_FILE_CHANGE_BACKUP_LOCATION, .run = [this] { OnFileChangeBackupLocation(); }},
        {.id = ID_FILE_PRINT_SETUP, .run = [this] { OnFilePrintSetup(); }},
        {.id = ID_GRADING_SET_GPA_SCALE, .run = [this] { SetGpaScale(true); }},
        {.id = ID_HELP_TOPICS, .run = [this] { OnHelpTopics(); }, .enabled = [] { return !HelpFile().isEmpty(); }},
        {.id = ID_FILE_NEW,
            .run = [this] { OnFileNew(); },
            .enabled = [this] { return m_documents != nullptr && m_documents->CanCreateClasses(); }},
        {.id = ID_FILE_OPEN, .run = [this] { OnFileOpen(); }, .enabled = documents},
        {.id = ID_FILE_OPEN_BACKUP_FOLDER, .run = [this] { OnFileOpenBackupFolder(); }, .enabled = documents},
    };
    for (int index = 0; index <= ID_FILE_MRU_FILE4 - ID_FILE_MRU_FILE1; ++index) {
        rows.push_back({.id = ID_FILE_MRU_FILE1 + index,
            .run = [this, index] { OnOpenRecentFile(index); },
            .enabled = [this, index] { return m_documents && m_recentFiles && index < m_recentFiles->Files().size(); }});
    }
    return rows;
}

void CGApp::OnAppAbout()
{
    CAboutDialog about(m_mainFrame.get());
    DialogRunner::Exec(about);
}

void CGApp::OnFileAutoSave()
{
    AppState& state = AppState::Global();
    state.autoSave = !state.autoSave;
    // The switch is stored in the class file, so the class has something to save.
    if (ShellDocument* document = m_documents ? m_documents->ActiveDocument() : nullptr)
        document->SetModified(true, false);
}

void CGApp::OnGradingAutoCalculate()
{
    AppState& state = AppState::Global();
    state.autoCalculate = !state.autoCalculate;
}

void CGApp::OnFilePassword()
{
    if (m_password.AskedBeforeChange()) {
        CGBDialogEnterPassword1 check;
        if (DialogRunner::Exec(check) != QDialog::Accepted || !m_password.Matches(check.Password()))
            return;
    }
    CGBDialogEnterPassword dialog;
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    if (m_password.Apply(dialog.Password(), dialog.Choice()))
        m_password.Store(*m_profile);
}

void CGApp::OnClassGradebookColor()
{
    AppState& state = AppState::Global();
    state.gradebookColors = !state.gradebookColors;
    m_profile->Set(ProfileKey::GradebookColors, state.gradebookColors ? 1 : 0);
    m_brushes.darkStripe.reset();
    m_brushes.lightStripe.reset();
    if (state.gradebookColors) {
        m_brushes.darkStripe = kDarkStripe;
        m_brushes.lightStripe = kLightStripe;
    }
    if (QMdiSubWindow* window = m_mainFrame ? m_mainFrame->MdiArea()->currentSubWindow() : nullptr)
        window->widget()->update();
}

void CGApp::OnFileTeacherNames()
{
    AppState& state = AppState::Global();
    state.ReadProfileAfresh();
    CGBDialogTeacherNames dialog(TeacherNames::Current(state), m_mainFrame.get());
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    // Written by the profile's writer, never waiting here for another program's write; what
    // cannot be written by the end is asked about then. The program and its reports carry the
    // names given over what the file holds now.
    dialog.Names().Store(state, *m_profile);
    state.ReadProfileAfresh();
}

void CGApp::SaveSettingsAtExit()
{
    // The profile's writer goes on trying while the question is open: once it has written
    // the settings, the question goes by itself.
    while (!m_profile->SyncNow()) {
        const Prompt::Answer answer = AppState::Global().prompt->AskUntil(ShellTexts::kProgramTitle,
            QStringLiteral("The settings changed in this session could not be saved: %1.\n\n"
                           "Retry to save them, or Cancel to quit without them.")
                .arg(m_profile->SyncError()),
            Prompt::Icon::Warning, Prompt::Buttons::RetryCancel, [this] { return !m_profile->Unwritten(); },
            Prompt::Answer::Retry);
        if (answer != Prompt::Answer::Retry) {
            m_profile->DropChanges();
            return;
        }
    }
}

void CGApp::OnFileOpenBackupFolder()
{
    Prompt::FileRequest request;
    request.title = QStringLiteral("Open");
    request.filter = kClassFilter;
    request.defaultName = ClassBackup::Folder(*m_profile);
    if (const std::optional<QString> path = AppState::Global().prompt->AskFileName(request))
        OpenDocumentFile(*path);
}

void CGApp::OnFileChangeBackupLocation()
{
    AppState::Global().ReadProfileAfresh();
    CGBDialogBackupLocation dialog(ClassBackup::Folder(*m_profile), m_mainFrame.get());
    if (DialogRunner::Exec(dialog) == QDialog::Accepted)
        m_profile->Set(ProfileKey::BackupFolder, dialog.Path());
}

void CGApp::OnHelpTopics()
{
    // The guide shows in a window of the program, which needs no web browser.
    if (!m_helpWindow)
        m_helpWindow = new HelpWindow(HelpFile(), m_mainFrame.get());
    m_helpWindow->show();
    m_helpWindow->raise();
    m_helpWindow->activateWindow();
}

void CGApp::SetGpaScale(bool ask)
{
    if (!GpaScale::NeedsDialog(*m_profile, ask))
        return;
    AppState::Global().ReadProfileAfresh();
    CGBDialogSetGPA dialog(GpaScale::Stored(*m_profile), m_mainFrame.get());
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    GpaScale::Store(*m_profile, dialog.Thresholds());
}

void CGApp::OnFileNew()
{
    m_documents->NewDocument();
}

void CGApp::OnFileOpen()
{
    Prompt::FileRequest request;
    request.title = QStringLiteral("Open");
    request.filter = kClassFilter;
    // The dialog opens where the classes are: the folder of the class opened last.
    request.defaultName = ClassFolder::Made(*m_profile);
    if (const std::optional<QString> path = AppState::Global().prompt->AskFileName(request))
        OpenDocumentFile(*path);
}

void CGApp::OnFilePrintSetup()
{
    QPageSetupDialog dialog(&Printer(), m_mainFrame.get());
    DialogRunner::Exec(dialog);
}

void CGApp::OnOpenRecentFile(int index)
{
    const QString path = m_recentFiles->Files().value(index);
    if (!OpenDocumentFile(path)) {
        m_recentFiles->Remove(index);
        UpdateRecentFileMenu();
    }
}
