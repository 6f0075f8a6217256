#include "widgets/DialogTitleWidth.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// The icon and the buttons of a title bar (help or close, and the window manager's own),
// each about as wide as the bar is high.
constexpr int kTitleBarButtons = 4;
// The window manager draws the title in a font of its own, often larger than the
// program's: the title is measured a fifth wider.
constexpr double kTitleFontMargin = 1.2;

} // namespace

void DialogTitleWidth::Install(QObject& owner)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(new DialogTitleWidth(&owner));
}

QString DialogTitleWidth::ShownTitle(const QWidget& window)
{
    // The platform appends the application's display name to every window's title, as the
    // title bar shows it.
    const QString title = window.windowTitle();
    const QString program = QGuiApplication::applicationDisplayName();
    if (program.isEmpty() || title.endsWith(program))
        return title;
    return title.isEmpty() ? program : title + QStringLiteral(" \u2014 ") + program;
}

int DialogTitleWidth::TitleWidth(const QWidget& window)
{
    QFont font = window.font();
    font.setBold(true);
    const int barHeight = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    const int text = QFontMetrics(font).horizontalAdvance(ShownTitle(window));
    return int(std::ceil(text * kTitleFontMargin)) + kTitleBarButtons * barHeight;
}

void DialogTitleWidth::Fit(QWidget& dialog)
{
    // Never wider than the screen, frame and all, however long the title.
    const QScreen* screen = dialog.screen();
    const int title = TitleWidth(dialog);
    const int frame = dialog.frameGeometry().width() - dialog.width();
    const int width = screen ? std::min(title, screen->availableGeometry().width() - frame) : title;
    if (dialog.width() >= width)
        return;
    // A dialog of a fixed size (a message box) is widened too.
    dialog.setMaximumWidth(std::max(width, dialog.maximumWidth()));
    dialog.setMinimumWidth(width);
    dialog.resize(width, dialog.height());
}

bool DialogTitleWidth::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::WindowTitleChange)
        return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog || !dialog->isWindow() || (type == QEvent::WindowTitleChange && !dialog->isVisible()))
        return false;
    Fit(*dialog);
    // Again once shown: a dialog that sizes itself as it is shown (a message box) has done so.
    if (type == QEvent::Show)
        QTimer::singleShot(0, dialog, [dialog] { Fit(*dialog); });
    return false;
}
