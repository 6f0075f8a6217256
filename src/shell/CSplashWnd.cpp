#include "shell/CSplashWnd.h"

#include "resources/CommandIcons.h"
#include "shell/ShellTexts.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLinearGradient>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>

bool CSplashWnd::s_enabled = false;
CSplashWnd* CSplashWnd::s_instance = nullptr;

namespace {

constexpr int kPictureWidth = 420;
constexpr int kPictureHeight = 240;
const QColor kVersionColour(0, 0, 125);

bool ClosesSplash(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
        || type == QEvent::NonClientAreaMouseButtonPress;
}

// A class window or a dialog that the teacher works in (the first-start wizard's pages) takes
// the splash's place. A message is no such window: the splash waits for its answer.
bool TakesTheSplashsPlace(const QObject* watched)
{
    if (qobject_cast<const QMdiSubWindow*>(watched))
        return true;
    const auto* dialog = qobject_cast<const QDialog*>(watched);
    return dialog && dialog->isWindow() && !qobject_cast<const QMessageBox*>(dialog);
}

} // namespace

void CSplashWnd::EnableSplash(bool enable)
{
    s_enabled = enable;
}

void CSplashWnd::ShowSplash(QWidget* parent)
{
    if (!s_enabled || s_instance)
        return;
    s_instance = new CSplashWnd(parent);
    s_instance->show();
    if (parent) {
        const QRect frame = parent->frameGeometry();
        s_instance->move(frame.center() - s_instance->rect().center());
    }
    s_instance->repaint();
}

CSplashWnd* CSplashWnd::Instance()
{
    return s_instance;
}

void CSplashWnd::CloseSplash()
{
    if (!s_instance)
        return;
    CSplashWnd* splash = s_instance;
    s_instance = nullptr;
    qApp->removeEventFilter(splash);
    // Deleted only once the dialog it closed for is gone: until then its time runs no more.
    splash->m_timer->stop();
    QWidget* owner = splash->parentWidget();
    splash->close();
    splash->deleteLater();
    if (owner)
        owner->repaint();
}

int CSplashWnd::VersionLeft(int pictureWidth, int textWidth)
{
    return (pictureWidth - textWidth) / 2;
}

CSplashWnd::CSplashWnd(QWidget* parent)
    : QSplashScreen(Picture())
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("Splash"));
    if (parent)
        setParent(parent, windowFlags());
    qApp->installEventFilter(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &CSplashWnd::CloseWhenAnswered);
    m_timer->start(kTimeoutMs);
}

CSplashWnd::~CSplashWnd()
{
    qApp->removeEventFilter(this);
    if (s_instance == this)
        s_instance = nullptr;
}

QPixmap CSplashWnd::Picture()
{
    QPixmap picture(kPictureWidth, kPictureHeight);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, kPictureHeight);
    sky.setColorAt(0, QColor(214, 230, 248));
    sky.setColorAt(1, QColor(255, 255, 255));
    painter.fillRect(picture.rect(), sky);
    painter.setPen(QColor(32, 74, 135));
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    CommandIcons::ApplicationIcon().paint(&painter, QRect(30, 60, 96, 96));
    QFont title(QStringLiteral("Liberation Serif"));
    title.setPixelSize(34);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(140, 70, 270, 44), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Marklow"));
    title.setPixelSize(22);
    title.setBold(false);
    painter.setFont(title);
    painter.drawText(QRect(140, 114, 270, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Rudodiruv"));
    return picture;
}

void CSplashWnd::drawContents(QPainter* painter)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(qRound(8 * logicalDpiY() / 72.0));
    painter->setFont(font);
    painter->setPen(kVersionColour);
    const QString line = ShellTexts::VersionLine();
    const QFontMetrics metrics(font);
    painter->drawText(VersionLeft(width(), metrics.horizontalAdvance(line)), height() - 18 + metrics.ascent(), line);
}

bool CSplashWnd::Asking() const
{
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != this;
}

void CSplashWnd::CloseWhenAnswered()
{
    // Closing the splash under an open message would take a window away from the teacher
    // in the middle of a question; it waits for the answer: the message going away.
    m_waitingForAnswer = Asking();
    if (!m_waitingForAnswer)
        CloseSplash();
}

bool CSplashWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && TakesTheSplashsPlace(watched)) {
        CloseSplash();
        return false;
    }
    // The message may be gone once the window hidden now has left the screen.
    if (m_waitingForAnswer && event->type() == QEvent::Hide && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->isWindow()) {
        QTimer::singleShot(0, this, &CSplashWnd::CloseWhenAnswered);
        return false;
    }
    if (ClosesSplash(event->type()) && watched->isWidgetType() && !Asking()) {
        QTimer::singleShot(0, this, &CSplashWnd::CloseWhenAnswered);
        return true;
    }
    return QSplashScreen::eventFilter(watched, event);
}
