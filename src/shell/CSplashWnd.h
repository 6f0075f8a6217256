#pragma once

#include <QSplashScreen>

class QTimer;

// The window with the program's picture and version shown while the main window is made.
// It closes after 3000 ms or at the first key or mouse button anywhere in the program;
// that key or click goes no further. It also closes when the first class window or dialog
// comes up (the first-start wizard). While a message is open it stays: keys and clicks go to
// the message, and the splash closes once it is answered.
class CSplashWnd : public QSplashScreen
{
    Q_OBJECT
public:
    static constexpr int kTimeoutMs = 3000;

    static void EnableSplash(bool enable);
    // Shows the splash over the parent unless splashes are disabled or one is shown.
    static void ShowSplash(QWidget* parent);
    // The splash on screen, or null.
    static CSplashWnd* Instance();
    static void CloseSplash();

    // The version line's left edge: centred on the picture, negative when wider.
    static int VersionLeft(int pictureWidth, int textWidth);

    ~CSplashWnd() override;

protected:
    void drawContents(QPainter* painter) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CSplashWnd(QWidget* parent);
    static QPixmap Picture();
    // A message or dialog other than the splash is waiting for the teacher.
    bool Asking() const;
    // Closes the splash, or once nothing is asking any more.
    void CloseWhenAnswered();

    QTimer* m_timer;
    // The time is up and a message is open: the splash closes once it goes.
    bool m_waitingForAnswer = false;

    static bool s_enabled;
    static CSplashWnd* s_instance;
};
