#include "shell/CMainFrame.h"

#include "platform/AnsiCodec.h"
#include "platform/AppState.h"
#include "platform/Prompt.h"
#include "shell/CMainToolBar.h"
#include "shell/ClassWindow.h"
#include "shell/CommandActions.h"
#include "shell/ProgramServices.h"
#include "shell/ContextBarTable.h"
#include "shell/ExitSequence.h"
#include "shell/ShellTexts.h"
#include "shell/RebarState.h"
#include "widgets/PlainText.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>

#include <memory>
#include <optional>
#include <utility>

namespace {

std::optional<QFont> s_baseFont;

// The status-bar indicators and the text each is sized for.
const QString kIndicatorTexts[] = {QStringLiteral("Unweighted Categories"), QStringLiteral("Drop Lowest Score")};

// The keys of the class windows: the next (or, with Shift, the previous) one to the front,
// and Ctrl+F4, which closes the one in front as its close button does. The desktop's keyboard
// layout matches Ctrl+Shift+Tab to shortcuts as Tab with Ctrl and Shift; a platform without a
// layout of its own matches the key it reports, Backtab with Ctrl and Shift: the previous
// window has both.
struct WindowKey {
    QKeySequence keys;
    void (QMdiArea::*act)();
};
const WindowKey kWindowKeys[] = {
    {QKeySequence(Qt::CTRL | Qt::Key_F6), &QMdiArea::activateNextSubWindow},
    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6), &QMdiArea::activatePreviousSubWindow},
    {QKeySequence(Qt::CTRL | Qt::Key_Tab), &QMdiArea::activateNextSubWindow},
    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), &QMdiArea::activatePreviousSubWindow},
    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), &QMdiArea::activatePreviousSubWindow},
    {QKeySequence(Qt::CTRL | Qt::Key_F4), &QMdiArea::closeActiveSubWindow},
};

} // namespace

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent)
    , m_mdiArea(new QMdiArea(this))
    , m_exit(new ExitSequence(*this, *m_mdiArea))
{
    setObjectName(QStringLiteral("MainFrame"));
    setWindowTitle(ShellTexts::WindowTitle(QString()));
    m_mdiArea->setObjectName(QStringLiteral("MdiArea"));
    setCentralWidget(m_mdiArea);
    SetRows(CommandRows());
    m_router.SetTarget(CommandRouter::Slot::MainWindow, this);
    m_actions = new CommandActions(m_router, this);
    CreateAppFont();
    ShowClassMenu(false);
    CreateToolBars();
    CreateStatusBar();
    CreateWindowKeys();
    // The main window looks as at start once the last class window has gone.
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        if (!window)
            QMetaObject::invokeMethod(this, [this] {
                if (m_mdiArea->subWindowList().isEmpty())
                    ShowNoClass();
            }, Qt::QueuedConnection);
    });
    // Whatever a command changed, the class window in front hears of it.
    connect(m_actions, &CommandActions::Ran, this, [this] {
        if (ClassWindow* window = ActiveClassWindow())
            Q_EMIT window->CommandDone();
    });
    // The actions start out enabled; until the first idle refresh they show the router's state.
    m_actions->RefreshAll();
    resize(1024, 720);
}

CMainFrame::~CMainFrame()
{
    // The class windows reach into the frame (its router and actions) as they go, so they go
    // here while it is whole; closing one activates another, which no window follows any more.
    disconnect(m_mdiArea, &QMdiArea::subWindowActivated, nullptr, nullptr);
    qDeleteAll(m_mdiArea->subWindowList());
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_exit->Ended()) {
        QMainWindow::closeEvent(event);
        return;
    }
    event->ignore();
    m_exit->Request();
}

void CMainFrame::UseProgram(ProgramServices* program)
{
    m_program = program;
    m_exit->UseProgram(program);
}

int CMainFrame::FontPointSizeForScreenWidth(int width)
{
    return width <= 1000 ? 8 : 10;
}

QFont CMainFrame::BaseFont()
{
    return s_baseFont.value_or(QFont(QStringLiteral("Arial")));
}

void CMainFrame::CreateAppFont()
{
    if (!s_baseFont) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const int pointSize = FontPointSizeForScreenWidth(screen ? screen->size().width() : 0);
        QFont font(QStringLiteral("Arial"));
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(qRound(pointSize * logicalDpiY() / 72.0));
        s_baseFont = font;
    }
    const QFontMetrics metrics(*s_baseFont);
    m_rowHeight = metrics.height() + 3;
    m_charWidth = metrics.horizontalAdvance(QLatin1Char('Y'));
}

void CMainFrame::CreateToolBars()
{
    m_wndToolBar = new CMainToolBar(QStringLiteral("&Main Toolbar"), *m_actions, this);
    m_wndToolBar->setObjectName(QStringLiteral("59392"));
    m_wndToolBar->Init();
    m_wndToolBar->SetDropDownMenu(ID_FILE_OPEN, m_actions->BuildMenu(MENU_RECENT_CLASSES, this));
    m_wndToolBar->SetDropDownMenu(ID_FILE_PRINT, m_actions->BuildMenu(MENU_PRINT, this));
    m_wndToolBar->SetDropDownMenu(ID_WEB_UPLOAD, m_actions->BuildMenu(MENU_UPLOAD, this));
    m_wndToolBar->SetDropDownMenu(ID_DISPLAY_GRAPHS, m_actions->BuildMenu(MENU_GRAPHS, this));
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);
    addToolBarBreak(Qt::TopToolBarArea);

    m_gradebookToolBar = new CMainToolBar(QStringLiteral("&Rudodiruv Toolbar"), *m_actions, this);
    m_gradebookToolBar->setObjectName(QStringLiteral("59394"));
    m_gradebookToolBar->InitGradebookButtons();
    m_gradebookToolBar->SetDropDownMenu(ID_SORT_GRADEBOOK, m_actions->BuildMenu(MENU_SORT, this));
    addToolBar(Qt::TopToolBarArea, m_gradebookToolBar);
    m_gradebookToolBar->hide();
}

void CMainFrame::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("4111"));
    m_panes[0] = new QLabel(QStringLiteral("Ready"), bar);
    bar->addWidget(m_panes[0], 1);
    for (int pane = 1; pane <= 2; ++pane) {
        auto* label = new QLabel(bar);
        label->setObjectName(QString::number(62116 + pane));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(kIndicatorTexts[pane - 1]) + 8);
        bar->addPermanentWidget(label);
        m_panes[std::size_t(pane)] = label;
    }
}

void CMainFrame::CreateWindowKeys()
{
    // The keys work wherever the keyboard is in the main window, ahead of the grid's own
    // use of Tab. The MDI area's own Ctrl+Tab watches every key of the program, also those
    // typed in a dialog that a class window opened: these shortcuts take its place.
    qApp->removeEventFilter(m_mdiArea);
    for (const WindowKey& key : kWindowKeys) {
        auto* shortcut = new QShortcut(key.keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, act = key.act] {
            // While a dialog or message is open the class in front stays: the dialog belongs
            // to it, and the command that opened it goes on in it once it is answered.
            if (QApplication::activeModalWidget())
                return;
            (m_mdiArea->*act)();
        });
    }
}

void CMainFrame::ShowNoClass()
{
    ShowClassMenu(false);
    m_gradebookToolBar->hide();
    statusBar()->show();
    for (int pane = 1; pane <= 2; ++pane)
        SetIndicatorText(pane, QString());
    m_displayMode = VIEW_CLASSROOM;
    m_contextBar = CONTEXT_BAR_GRID;
}

void CMainFrame::ShowClassMenu(bool classOpen)
{
    m_classMenu = classOpen;
    m_actions->BuildMenuBar(menuBar(), classOpen ? MENU_CLASS : MENU_FRAME);
}

void CMainFrame::SetIndicatorText(int pane, const QString& text)
{
    if (QLabel* label = Indicator(pane))
        label->setText(text);
}

QLabel* CMainFrame::Indicator(int pane) const
{
    return pane == 1 || pane == 2 ? m_panes[std::size_t(pane)] : nullptr;
}

ClassWindow* CMainFrame::ActiveClassWindow() const
{
    QMdiSubWindow* sub = m_mdiArea->currentSubWindow();
    return sub ? dynamic_cast<ClassWindow*>(sub->widget()) : nullptr;
}

void CMainFrame::SetDisplayMode(int mode)
{
    ClassWindow* window = ActiveClassWindow();
    QObject* view = window ? window->View(mode) : nullptr;
    if (!view)
        return;
    if (const std::optional<int> bar = ContextBarTable::ForView(view))
        m_contextBar = *bar;
    // The window shows the bar of the view in front and no other: a bar of a view it showed
    // before stays with nobody to take it away.
    window->ShowContextBar(m_contextBar);
    if (m_displayMode == VIEW_GRID)
        m_gradebookToolBar->hide();
    if (mode == VIEW_GRID)
        m_gradebookToolBar->show();
    statusBar()->setVisible(mode == VIEW_GRID);
    m_displayMode = mode;
}

void CMainFrame::CopyToClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(AnsiCodec::Decode(AnsiCodec::Encode(text)));
}

QString CMainFrame::GetClipboardText()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) {
        AppState::Global().prompt->Inform(ShellTexts::kApplicationTitle, QStringLiteral("Unable to open clipboard."),
            Prompt::Icon::Warning);
        return {};
    }
    return AnsiCodec::Decode(AnsiCodec::Encode(data->text()));
}

void CMainFrame::UpdateFrameTitle(const QString& documentName, int windowNumber)
{
    QString shown;
    if (!documentName.isEmpty()) {
        shown = PlainText::ForWindowTitle(documentName);
        if (windowNumber > 0)
            shown += QLatin1Char(':') + QString::number(windowNumber);
    }
    const QString title = ShellTexts::WindowTitle(shown);
    if (windowTitle() != title)
        setWindowTitle(title);
}

void CMainFrame::LockToolBars(bool locked)
{
    m_locked = locked;
    for (QToolBar* bar : findChildren<QToolBar*>())
        bar->setMovable(!locked);
}

void CMainFrame::RestoreBandState(const Profile& profile, const QString& section)
{
    const std::optional<RebarState> state = RebarState::Read(profile, section);
    if (!state)
        return;
    LockToolBars(state->locked);
    // The gradebook toolbar follows the display mode and the menu bar is no band: of the
    // saved bands only the main toolbar's applies.
    if (const RebarState::Band* band = state->Find(ID_VIEW_TOOLBAR))
        m_wndToolBar->setVisible(!(band->style & RebarState::kHidden));
}

QMenu* CMainFrame::ToolBarMenu(CToolBarEx* under)
{
    QMenu* menu = createPopupMenu();
    if (!menu)
        menu = new QMenu(this);
    menu->addSeparator();
    m_actions->RefreshAll();
    menu->addAction(m_actions->Action(ID_REBAR_LOCK));
    m_customizing = under;
    if (under)
        menu->addAction(m_actions->Action(ID_TOOLBAR_CUSTOMIZE));
    return menu;
}

void CMainFrame::contextMenuEvent(QContextMenuEvent* event)
{
    QWidget* child = childAt(event->pos());
    CToolBarEx* under = nullptr;
    for (QWidget* w = child; w && !under; w = w->parentWidget())
        under = qobject_cast<CToolBarEx*>(w);
    // The menu bar shares the toolbar area and its menu.
    if (!under && !qobject_cast<QToolBar*>(child) && !qobject_cast<QMenuBar*>(child)) {
        QMainWindow::contextMenuEvent(event);
        return;
    }
    const std::unique_ptr<QMenu> menu(ToolBarMenu(under));
    menu->exec(event->globalPos());
}

std::vector<CommandSet::Row> CMainFrame::CommandRows()
{
    const auto nothing = [] {};
    return {
        {.id = ID_VIEW_STATUS_BAR,
            .run = [this] { statusBar()->setVisible(!statusBar()->isVisible()); },
            .checked = [this] { return !statusBar()->isHidden(); }},
        {.id = ID_VIEW_TOOLBAR,
            .run = [this] { m_wndToolBar->setVisible(!m_wndToolBar->isVisible()); },
            .checked = [this] { return !m_wndToolBar->isHidden(); }},
        {.id = ID_REBAR_LOCK, .run = [this] { LockToolBars(!m_locked); }, .checked = [this] { return m_locked; }},
        {.id = ID_TOOLBAR_CUSTOMIZE, .run = [this] { (m_customizing ? m_customizing : m_wndToolBar)->Customize(); }},
        // The Sort whole-drop button stays enabled; its own command does nothing. The
        // Graphs button belongs to the class window, enabled while it holds a class.
        {.id = ID_SORT_GRADEBOOK, .run = nothing},
    };
}
