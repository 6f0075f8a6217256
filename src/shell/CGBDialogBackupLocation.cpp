/*
 * Lets the user type a backup folder or pick one through the program's prompt, and hands back the
 * text of the edit. Nothing is stored here: the caller reads Path() after OK and writes the
 * profile itself. The constructor and Browse() both end in FitPath(), so the edit is refitted when
 * code sets its text, but not while the user types.
 */
#include "shell/CGBDialogBackupLocation.h"

#include "platform/AppState.h"
#include "platform/Prompt.h"
#include "shell/AnsiTextGuard.h"
#include "widgets/DialogButtons.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// Room for the frame and margins of the edit around its text.
constexpr int kEditMargin = 24;

} // namespace

CGBDialogBackupLocation::CGBDialogBackupLocation(const QString& path, QWidget* parent)
    : QDialog(parent)
    , m_path(new QLineEdit(path, this))
{
    setWindowTitle(QStringLiteral("Change Backup Location"));
    m_path->setObjectName(QStringLiteral("1028"));
    // A folder's name goes into the profile, never into a class file.
    AnsiTextGuard::AllowAnyText(*m_path);
    auto* browse = new QPushButton(QStringLiteral("Browse..."), this);
    browse->setObjectName(QStringLiteral("Browse"));
    connect(browse, &QPushButton::clicked, this, &CGBDialogBackupLocation::Browse);
    auto* buttons = DialogButtons::OkCancel(this);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(browse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("Enter the name and path of your backup folder.\nFor example: \n") + ExampleFolder(), this));
    layout->addLayout(pathRow);
    layout->addWidget(buttons);
    // Comes last because FitPath() activates the dialog's layout, which exists only from the
    // QVBoxLayout above on.
    FitPath();
}

QString CGBDialogBackupLocation::Path() const
{
    // The text is returned as it stands, untrimmed and without a check that the folder exists.
    return m_path->text();
}

QString CGBDialogBackupLocation::ExampleFolder()
{
    return QDir::toNativeSeparators(QDir::home().filePath(QStringLiteral("Marklow Backups")));
}

void CGBDialogBackupLocation::Browse()
{
    Prompt* prompt = AppState::Global().prompt;
    if (!prompt)
        return;
    Prompt::FileRequest request;
    request.folder = true;
    request.title = QStringLiteral("Backup Folder");
    request.defaultName = m_path->text();
    const std::optional<QString> folder = prompt->AskFileName(request);
    // No answer or an empty one leaves the typed path as it was.
    if (!folder || folder->isEmpty())
        return;
    m_path->setText(QDir::toNativeSeparators(*folder));
    FitPath();
}

void CGBDialogBackupLocation::FitPath()
{
    // As wide as the path, but never wider than the screen.
    const int wanted = m_path->fontMetrics().horizontalAdvance(m_path->text()) + kEditMargin;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The limit is three quarters of the usable screen width: at 1920 pixels it is 1440, so a path
    // that wants 1600 gets 1440 and scrolls inside the edit. Without a screen the wanted width
    // stands.
    const int limit = screen ? screen->availableGeometry().width() * 3 / 4 : wanted;
    m_path->setMinimumWidth(std::min(wanted, limit));
    // The dialog grows to the minimum size of its layout at once.
    layout()->activate();
}
