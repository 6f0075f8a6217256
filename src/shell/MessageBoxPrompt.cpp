#include "shell/MessageBoxPrompt.h"

#include "shell/CSplashWnd.h"
#include "shell/ShellTexts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMainWindow>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

namespace {

QMessageBox::Icon ToQt(Prompt::Icon icon)
{
    switch (icon) {
    case Prompt::Icon::Information:
        return QMessageBox::Information;
    case Prompt::Icon::Warning:
        return QMessageBox::Warning;
    case Prompt::Icon::Error:
        return QMessageBox::Critical;
    case Prompt::Icon::Question:
        return QMessageBox::Question;
    case Prompt::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQt(Prompt::Buttons buttons)
{
    switch (buttons) {
    case Prompt::Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Prompt::Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Prompt::Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Prompt::Buttons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    case Prompt::Buttons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

Prompt::Answer FromQt(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return Prompt::Answer::Yes;
    case QMessageBox::No:
        return Prompt::Answer::No;
    case QMessageBox::Retry:
        return Prompt::Answer::Retry;
    case QMessageBox::Cancel:
        return Prompt::Answer::Cancel;
    default:
        return Prompt::Answer::Ok;
    }
}

} // namespace

QString MessageBoxPrompt::DisplayText(const QString& text)
{
    QString display = text;
    display.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    display.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return display;
}

QString MessageBoxPrompt::DisplayTitle(const QString& title)
{
    return title.isEmpty() || title == ShellTexts::kApplicationTitle ? ShellTexts::kProgramTitle : title;
}

QWidget* MessageBoxPrompt::Owner()
{
    CSplashWnd* splash = CSplashWnd::Instance();
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != splash && modal->isVisible())
        return modal;
    if (splash)
        return nullptr;
    // The window system names the next active window only later: until then the active
    // window can be a dialog just answered and hidden, such as a file dialog waiting to be
    // deleted, which would delete the box with it.
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(window) && window->isVisible())
            return window;
    }
    return nullptr;
}

Prompt::Answer MessageBoxPrompt::Ask(const QString& title, const QString& text, Icon icon, Buttons buttons)
{
    QMessageBox box(ToQt(icon), DisplayTitle(title), DisplayText(text), ToQt(buttons), Owner());
    Dress(box);
    return FromQt(box.exec());
}

Prompt::Answer MessageBoxPrompt::AskUntil(const QString& title, const QString& text, Icon icon, Buttons buttons,
    const std::function<bool()>& settledNow, Answer settled)
{
    if (settledNow())
        return settled;
    QMessageBox box(ToQt(icon), DisplayTitle(title), DisplayText(text), ToQt(buttons), Owner());
    Dress(box);
    bool settledMeanwhile = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &box, [&] {
        if (!settledNow())
            return;
        settledMeanwhile = true;
        box.done(QMessageBox::NoButton);
    });
    look.start(kSettledCheckMs);
    const int button = box.exec();
    return settledMeanwhile ? settled : FromQt(button);
}

void MessageBoxPrompt::Dress(QMessageBox& box)
{
    // A message often quotes a name from a class or a file: shown as typed, never as markup.
    box.setTextFormat(Qt::PlainText);
    // A box of its own stands above the splash, which waits for its answer.
    if (!box.parentWidget() && CSplashWnd::Instance())
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
}

std::optional<QString> MessageBoxPrompt::AskFileName(const FileRequest& request)
{
    // The dialog writes its own settings file as it ends: it ends when the program is next
    // idle, after what the name was asked for (an open painted), not before.
    auto* dialog = new QFileDialog(Owner(), request.title);
    dialog->setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(request.folder ? QFileDialog::Directory
                                       : request.save ? QFileDialog::AnyFile
                                                      : QFileDialog::ExistingFile);
    dialog->setNameFilters(request.filter.split(QStringLiteral(";;")));
    dialog->setDefaultSuffix(request.defaultSuffix);
    // A folder is where the dialog starts; a file name is proposed inside its folder.
    if (QFileInfo(request.defaultName).isDir())
        dialog->setDirectory(request.defaultName);
    else if (!request.defaultName.isEmpty())
        dialog->selectFile(request.defaultName);
    const bool chosen = dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
    const QString name = chosen ? dialog->selectedFiles().first() : QString();
    QTimer::singleShot(0, dialog, &QObject::deleteLater);
    if (!chosen)
        return std::nullopt;
    return name;
}
