#include "grid/ui/CChildFrame.h"

#include "document/CGDoc.h"
#include "document/ClassFolder.h"
#include "grading/GradingOptions.h"
#include "grid/ui/CGBNamePane.h"
#include "grid/ui/CGBSplit.h"
#include "grid/ui/ClassViewRegistry.h"
#include "grid/ui/ClassWindowCommands.h"
#include "grid/ui/ClassWindowFeatures.h"
#include "grid/ui/ContextBarButtons.h"
#include "grid/ui/GridStyle.h"
#include "model/CGBCategory.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "platform/Prompt.h"
#include "resources/CommandIds.h"
#include "shell/CMainFrame.h"
#include "shell/CommandActions.h"
#include "shell/CommandSetList.h"
#include "shell/IdleWork.h"
#include "shell/ProgramServices.h"
#include "shell/ShellTexts.h"
#include "shell/StartupPassword.h"
#include "widgets/ButtonRowLayout.h"
#include "widgets/PlainText.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

const ClassViewRegistry& Views()
{
    return ClassViewRegistry::Installed();
}

constexpr int kDisplayButtons[] = {IDC_DISPLAY_PERCENTS, IDC_DISPLAY_LETTERS, IDC_DISPLAY_POINTS_PERCENTS,
    IDC_DISPLAY_POINTS_LETTERS, IDC_DISPLAY_POINTS, ID_GRADING_COLOR_CODE_GRADES};

// Three quarters of the area, never less than the window needs to show its bars and some
// rows of the grid, each new window a caption lower and further right than the one before,
// starting over at the top left when it would leave the area.
QRect RestoredGeometry(const QMdiArea& area, const QMdiSubWindow& window)
{
    const QSize areaSize = area.viewport()->size();
    const QSize least = window.minimumSizeHint() + QSize(0, 12 * GridStyle::RowHeight());
    const QSize size = (areaSize * 3 / 4).expandedTo(least);
    const int step = std::max(1, window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window));
    const int room = std::max(0, std::min(areaSize.width() - size.width(), areaSize.height() - size.height()));
    const int others = int(area.subWindowList().size()) - 1;
    const int offset = step * (others % (room / step + 1));
    return QRect(QPoint(offset, offset), size);
}

// The restricted start-up password mode keeps the grade summary out of sight.
bool SummaryLocked(const ProgramServices* program)
{
    return program && program->Password().Mode() == PASSWORD_RESTRICTED;
}

} // namespace

CChildFrame::CChildFrame(std::unique_ptr<CGDoc> document, CMainFrame* mainFrame)
    : m_doc(std::move(document))
    , m_featureCommands(std::make_unique<CommandSetList>())
    , m_windowCommands(std::make_unique<ClassWindowCommands>(*this))
    , m_mainFrame(mainFrame)
    , m_subjectTabs(new QTabBar(this))
    , m_categoryTabs(new QTabBar(this))
    , m_views(new QStackedWidget(this))
    , m_split(nullptr)
    , m_classroom(new QWidget(this))
{
    setObjectName(QStringLiteral("ChildFrame"));
    for (const ClassWindowFeatures::CommandSetMaker& make : ClassWindowFeatures::Installed().CommandSets())
        m_featureCommands->Add(make(*this));
    m_featureCommands->SetBeforeRun([this] { EndGridEdit(); });
    if (m_mainFrame)
        GridStyle::SetGridFont(CMainFrame::BaseFont());
    if (m_doc)
        m_doc->ShowWithCharWidths(GridStyle::CharWidths());
    m_subjectTabs->setObjectName(QStringLiteral("1113"));
    m_categoryTabs->setObjectName(QStringLiteral("1087"));
    m_subjectTabs->setExpanding(false);
    m_categoryTabs->setExpanding(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_subjectTabs);
    layout->addWidget(m_categoryTabs);
    CreateBars();
    for (const auto& [index, bar] : m_bars)
        layout->addWidget(bar);

    m_split = new CGBSplit(m_doc.get(), this);
    auto* other = new QWidget(this);
    other->setObjectName(QStringLiteral("CGBView"));
    m_otherView = other;
    m_views->addWidget(m_classroom);
    m_views->addWidget(m_split);
    m_views->addWidget(other);
    m_views->setCurrentIndex(VIEW_GRID);
    layout->addWidget(m_views, 1);

    m_split->ReplaceView(CGBSplit::NamesSlot, new CGBNamePane(m_doc.get(), m_split));
    FillTabs();
    if (m_doc)
        m_doc->m_rebuildPanes = 1;
    const int category = m_doc ? m_doc->m_currentCategory : 1;
    if (category > 1)
        ShowCategory(category);
    // A stored category that the subject lacks falls back as a new class does.
    if (!m_split->Body())
        ShowFirstCategory();
    // The name column is the pane in front until the teacher clicks elsewhere, so that the
    // commands of a grid pane (Print among them) answer from the start. The keyboard goes
    // to it when the window is shown.
    if (CGBCellPane* names = m_split->NamePane())
        m_split->SetActivePane(names);
    ShowContextBar(CONTEXT_BAR_GRID);

    connect(m_categoryTabs, &QTabBar::currentChanged, this, &CChildFrame::OnSelchangeCategoryTab);
    connect(m_subjectTabs, &QTabBar::currentChanged, this, &CChildFrame::OnSelchangeSubjectTab);
    if (m_mainFrame) {
        connect(m_mainFrame->MdiArea(), &QMdiArea::subWindowActivated, this, &CChildFrame::OnMdiActivate);
        connect(&m_mainFrame->Actions(), &CommandActions::Refreshed, this, &CChildFrame::UpdateBarButtons);
    }
}

ProgramServices* CChildFrame::Program() const
{
    return m_mainFrame ? m_mainFrame->Program() : nullptr;
}

CChildFrame::~CChildFrame()
{
    if (m_mainFrame) {
        CommandRouter& router = m_mainFrame->Router();
        if (router.Target(CommandRouter::Slot::ClassWindow) == m_windowCommands.get())
            router.SetTarget(CommandRouter::Slot::ClassWindow, nullptr);
        if (router.Target(CommandRouter::Slot::Document) == m_featureCommands.get())
            router.SetTarget(CommandRouter::Slot::Document, nullptr);
        if (m_split && router.Target(CommandRouter::Slot::Pane) == FrontPane())
            router.SetTarget(CommandRouter::Slot::Pane, nullptr);
    }
    // The panes and the second view go before the records they show; then the class is
    // closed (its backup copy written) and emptied.
    delete m_split;
    m_split = nullptr;
    for (const auto& kept : m_keptViews)
        delete kept.second;
    delete m_otherView;
    if (m_doc && m_leaveClassAsIs)
        m_doc->DeleteContents();
    else if (m_doc)
        m_doc->OnCloseDocument();
}

CChildFrame* CChildFrame::Open(CMainFrame& mainFrame, std::unique_ptr<CGDoc> document)
{
    auto* frame = new CChildFrame(std::move(document), &mainFrame);
    QMdiSubWindow* window = mainFrame.MdiArea()->addSubWindow(frame);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Ctrl+F4 is the main window's key, wherever the keyboard is (CMainFrame): the window
    // menu's Close, which would take it too, leaves it to the main window.
    if (QMenu* menu = window->systemMenu()) {
        for (QAction* action : menu->actions()) {
            if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_F4))
                action->setShortcut(QKeySequence());
        }
    }
    frame->UpdateFrameTitle();
    // Restoring a maximised window returns it to its size from before: give it one that
    // shows the grid, not the bare tabs of a window never laid out.
    window->setGeometry(RestoredGeometry(*mainFrame.MdiArea(), *window));
    window->showMaximized();
    mainFrame.MdiArea()->setActiveSubWindow(window);
    return frame;
}

void CChildFrame::CreateBars()
{
    for (const ContextBarDef& def : ClassWindowFeatures::Installed().Bars()) {
        auto* bar = new QWidget(this);
        bar->setObjectName(QString::number(def.templateId));
        // A bar wider than the window wraps its buttons onto a second row.
        auto* row = new ButtonRowLayout(bar);
        row->setContentsMargins(2, 2, 2, 2);
        for (const ContextBarButtonDef& button : def.buttons) {
            auto* push = new QPushButton(button.caption, bar);
            push->setObjectName(QString::number(button.id));
            push->setFocusPolicy(Qt::NoFocus);
            push->setEnabled(button.id != 0);
            row->addWidget(push);
            if (button.dropDown != 0) {
                if (m_mainFrame)
                    push->setMenu(m_mainFrame->Actions().BuildMenu(MenuResource(button.dropDown), push));
                continue;
            }
            const int id = button.id;
            connect(push, &QPushButton::clicked, this, [this, id] { RouteCommand(id); });
        }
        bar->hide();
        bar->setEnabled(false);
        m_bars[def.index] = bar;
    }
}

QWidget* CChildFrame::Bar(int index) const
{
    const auto bar = m_bars.find(index);
    return bar == m_bars.end() ? nullptr : bar->second;
}

QPushButton* CChildFrame::BarButton(int bar, int id) const
{
    QWidget* widget = Bar(bar);
    return widget ? widget->findChild<QPushButton*>(QString::number(id)) : nullptr;
}

QObject* CChildFrame::View(int index) const
{
    switch (index) {
    case VIEW_GRID:
        return m_split;
    case VIEW_OTHER:
        return m_otherView;
    default:
        return nullptr;
    }
}

void CChildFrame::ShowContextBar(int bar)
{
    for (const auto& [index, widget] : m_bars) {
        widget->setVisible(index == bar);
        widget->setEnabled(index == bar);
    }
    RefreshBarButtons(bar);
}

bool CChildFrame::InFront() const
{
    return m_mainFrame && parentWidget() && m_mainFrame->MdiArea()->currentSubWindow() == parentWidget();
}

void CChildFrame::FollowInMainFrame(int view)
{
    // The main window's bars are those of the class in front. A window behind (its command
    // ended while another class came to the front) takes them when it comes to the front.
    if (InFront())
        m_mainFrame->SetDisplayMode(view);
}

// ---- tab strips

int CChildFrame::DisplayMode() const
{
    return m_mainFrame ? m_mainFrame->DisplayMode() : m_currentView;
}

QWidget* CChildFrame::DialogParent()
{
    return m_mainFrame ? static_cast<QWidget*>(m_mainFrame) : this;
}

void CChildFrame::FillTabs()
{
    const QSignalBlocker subjects(m_subjectTabs);
    const QSignalBlocker categories(m_categoryTabs);
    while (m_subjectTabs->count() > 0)
        m_subjectTabs->removeTab(0);
    while (m_categoryTabs->count() > 0)
        m_categoryTabs->removeTab(0);
    if (!m_doc)
        return;
    Q_EMIT ClassRefreshed();
    int currentSubject = 0;
    for (std::size_t i = 0; i < m_doc->m_subjects.size(); ++i) {
        m_subjectTabs->addTab(PlainText::ForMnemonics(m_doc->m_subjects[i]->m_name));
        if (m_doc->m_subjects[i].get() == m_doc->SubjectInFront())
            currentSubject = int(i);
    }
    m_subjectTabs->setCurrentIndex(currentSubject);
    const CGBSubject* subject = m_doc->SubjectInFront();
    if (!subject || subject->m_categories.empty())
        return;
    const ClassView* summary = Views().Summary(*m_doc);
    m_categoryTabs->addTab(summary ? summary->tab : QString());
    for (int k = 1; k <= RealCategoryCount(m_doc.get()); ++k)
        m_categoryTabs->addTab(PlainText::ForMnemonics(subject->m_categories[std::size_t(k)]->GetName()));
    for (const ClassView* report : Views().ReportTabs(*m_doc))
        m_categoryTabs->setTabEnabled(m_categoryTabs->addTab(report->tab), report->Built());
    SyncCategoryTabs();
}

int CChildFrame::ShownTab() const
{
    if (!m_doc || !m_doc->SubjectInFront())
        return -1;
    if (m_currentView == VIEW_GRID)
        return m_gridView ? -1 : std::max(0, m_doc->m_currentCategory - 1);
    if (m_currentView != VIEW_OTHER || m_otherKind != ClassView::Kind::Report)
        return -1;
    const std::vector<const ClassView*> reports = Views().ReportTabs(*m_doc);
    for (std::size_t i = 0; i < reports.size(); ++i) {
        if (reports[i]->tab == m_otherTab)
            return RealCategoryCount(m_doc.get()) + 1 + int(i);
    }
    return -1;
}

QString CChildFrame::ShownViewName() const
{
    if (m_currentView == VIEW_GRID)
        return m_gridView ? m_gridView->tab : QString();
    return m_otherTab;
}

void CChildFrame::SyncCategoryTabs()
{
    const QSignalBlocker block(m_categoryTabs);
    const int count = m_categoryTabs->count();
    if (count == 0)
        return;
    // A view without a tab of its own is named by a hidden last tab, so that no tab the
    // teacher sees is marked current while it is shown. The name is the tab's data, not its
    // text: the strip draws its current tab's text even when the tab is hidden, as a few
    // stray pixels at its left edge.
    const int last = count - 1;
    const bool unnamed = !m_categoryTabs->isTabVisible(last);
    const int tab = ShownTab();
    if (tab >= 0 && tab < (unnamed ? last : count)) {
        m_categoryTabs->setCurrentIndex(tab);
        if (unnamed)
            m_categoryTabs->removeTab(last);
        return;
    }
    int hidden = last;
    if (!unnamed) {
        hidden = m_categoryTabs->addTab(QString());
        m_categoryTabs->setTabVisible(hidden, false);
    }
    m_categoryTabs->setTabData(hidden, ShownViewName());
    m_categoryTabs->setCurrentIndex(hidden);
}

void CChildFrame::OnSelchangeCategoryTab(int index)
{
    ShowTab(index);
    // A tab whose view did not come (a refused report, the locked summary) gives the
    // strip back to the view shown.
    SyncCategoryTabs();
}

void CChildFrame::ShowTab(int index)
{
    if (!m_doc || index < 0)
        return;
    m_doc->m_rebuildPanes = 1;
    const int t = index + 1;
    if (t == 1 && SummaryLocked(Program()))
        return;
    if (t <= RealCategoryCount(m_doc.get()) + 1) {
        ShowView(VIEW_GRID);
        ShowCategory(t);
        ActivateNames();
        return;
    }
    const std::vector<const ClassView*> reports = Views().ReportTabs(*m_doc);
    const std::size_t report = std::size_t(t - RealCategoryCount(m_doc.get()) - 2);
    if (report < reports.size() && !WaitForWorkAhead(*reports[report]))
        ShowReportTab(*reports[report]);
}

void CChildFrame::ShowReportTab(const ClassView& view)
{
    // While neither the command nor the view is there the grid stays, and so does the tab
    // of the category it shows.
    const int id = view.command;
    CommandTarget* document
        = m_mainFrame ? m_mainFrame->Router().Target(CommandRouter::Slot::Document) : nullptr;
    if (id != 0 && document && document->Handles(id) && document->State(id).enabled) {
        document->Run(id);
        return;
    }
    if (id == 0 && view.makeWidget)
        ShowClassView(view);
}

bool CChildFrame::WaitForWorkAhead(const ClassView& view)
{
    // The teacher is faster than the work ahead: rather than do the rest of it in one step
    // that holds the window, the report comes after its last step, the steps going on as
    // before.
    IdleWork* work = IdleWork::Of(*this);
    if (!work || !view.needsWorkAhead || !view.needsWorkAhead(*this))
        return false;
    if (!m_waitingReport)
        work->Then(*this, [this] { ShowWaitingReport(); });
    m_waitingReport = &view;
    m_waitingOver = ShownNow();
    return true;
}

void CChildFrame::ShowWaitingReport()
{
    const ClassView* view = std::exchange(m_waitingReport, nullptr);
    if (!view || !m_doc || ShownNow() != m_waitingOver)
        return;
    ShowReportTab(*view);
    SyncCategoryTabs();
}

CChildFrame::Shown CChildFrame::ShownNow() const
{
    return {View(CurrentView()), m_doc ? m_doc->SubjectInFront() : nullptr, m_doc ? int(m_doc->m_currentCategory) : 0};
}

void CChildFrame::OnSelchangeSubjectTab(int index)
{
    if (index < 0 || !m_doc || std::size_t(index) >= m_doc->m_subjects.size())
        return;
    m_doc->ShowSubject(*m_doc->m_subjects[std::size_t(index)]);
    if (m_doc->SubjectInFront()->m_categories.empty()) {
        const QSignalBlocker block(m_categoryTabs);
        while (m_categoryTabs->count() > 0)
            m_categoryTabs->removeTab(0);
        return;
    }
    m_doc->m_rebuildPanes = 1;
    ShowView(VIEW_GRID);
    ShowFirstCategory();
    FillTabs();
    UpdateStatus();
}

void CChildFrame::OnSelectCategory(int id)
{
    const int b = id - ID_SHOW_CATEGORY_FIRST;
    // "Classroom" shows the seating chart.
    if (b == 0) {
        if (!ShowsClassView(ID_CLASS_SEATING_CHART))
            RouteCommand(ID_CLASS_SEATING_CHART);
        return;
    }
    if (b == 1 && SummaryLocked(Program()))
        return;
    ShowView(VIEW_GRID);
    ShowCategory(b);
    ActivateNames();
}

void CChildFrame::OnDisplayStudentIds()
{
    const int bar = m_mainFrame ? m_mainFrame->ContextBar() : CONTEXT_BAR_GRID;
    QPushButton* button = BarButton(bar, IDC_DISPLAY_STUDENT_IDS);
    auto* names = qobject_cast<CGBNamePane*>(m_split->NamePane());
    if (!button || !names)
        return;
    // Names, then ID numbers, then both, then names again; the button names the next.
    switch (names->GetDisplay()) {
    case CGBNamePane::Display::Names:
        names->SetDisplay(CGBNamePane::Display::IdNumbers);
        button->setText(QStringLiteral("Display\nNames/ID's"));
        break;
    case CGBNamePane::Display::IdNumbers:
        names->SetDisplay(CGBNamePane::Display::NamesAndIds);
        button->setText(QStringLiteral("Display\nStudent Names"));
        break;
    case CGBNamePane::Display::NamesAndIds:
        names->SetDisplay(CGBNamePane::Display::Names);
        button->setText(QStringLiteral("Display\nStudent ID's"));
        break;
    }
}

bool CChildFrame::CanRoute(int id) const
{
    if (m_windowCommands->Handles(id))
        return m_windowCommands->State(id).enabled;
    if (m_mainFrame)
        return m_mainFrame->Router().State(id).enabled;
    CGBCellPane* pane = m_split ? m_split->ActivePane() : nullptr;
    return pane && pane->Handles(id) && pane->State(id).enabled;
}

void CChildFrame::UpdateBarButtons()
{
    if (m_mainFrame)
        RefreshBarButtons(m_mainFrame->ContextBar());
}

void CChildFrame::RefreshBarButtons(int index)
{
    QWidget* bar = Bar(index);
    if (!bar || !m_mainFrame || m_mainFrame->MdiArea()->currentSubWindow() != parentWidget())
        return;
    for (QPushButton* button : bar->findChildren<QPushButton*>()) {
        // A drop-down opens its menu, whose items show their own state.
        const int id = button->objectName().toInt();
        button->setEnabled(button->menu() || (id != 0 && CanRoute(id)));
        // A button whose command names its state (Show IDs / Hide IDs) shows that text.
        if (id != 0 && m_mainFrame) {
            if (const std::optional<QString> text = m_mainFrame->Router().State(id).text)
                button->setText(*text);
        }
    }
}

void CChildFrame::RouteCommand(int id)
{
    if (m_windowCommands->Handles(id)) {
        if (m_windowCommands->State(id).enabled) {
            m_windowCommands->Run(id);
            Q_EMIT CommandDone();
        }
        return;
    }
    if (m_mainFrame) {
        m_mainFrame->Actions().Run(id); // the main window tells the window in front
        return;
    }
    CGBCellPane* pane = m_split ? m_split->ActivePane() : nullptr;
    if (pane && pane->Handles(id) && pane->State(id).enabled) {
        pane->Run(id);
        Q_EMIT CommandDone();
    }
}

// ---- views and panes

void CChildFrame::ShowCategory(int category)
{
    category = std::max(1, category);
    if (category == 1 && SummaryLocked(Program()))
        return;
    ShowPanes(category);
}

bool CChildFrame::ShowCategoryOf(const CGBCategory& category)
{
    if (!m_doc)
        return false;
    for (std::size_t s = 0; s < m_doc->m_subjects.size(); ++s) {
        const auto& categories = m_doc->m_subjects[s]->m_categories;
        const auto found = std::find(categories.begin(), categories.end(), &category);
        if (found == categories.end())
            continue;
        if (m_doc->m_subjects[s].get() != m_doc->SubjectInFront())
            m_subjectTabs->setCurrentIndex(int(s));
        ShowView(VIEW_GRID);
        ShowCategory(int(found - categories.begin()) + 1);
        return true;
    }
    return false;
}

void CChildFrame::ShowFirstCategory()
{
    ShowPanes(SummaryLocked(Program()) && RealCategoryCount(m_doc.get()) > 0 ? 2 : 1);
}

void CChildFrame::ShowPanes(int category)
{
    if (!m_doc || !m_doc->SubjectInFront())
        return;
    if (category == m_doc->m_currentCategory && !m_doc->m_rebuildPanes)
        return;
    if (category > RealCategoryCount(m_doc.get()) + 1)
        return;
    const bool summary = category == 1;
    const ClassView* view = summary ? Views().Summary(*m_doc) : Views().Category(*m_doc);
    if (!view || !view->makePanes)
        return;
    m_split->ScrollHome(Qt::Horizontal);
    m_split->ScrollHome(Qt::Vertical);
    m_doc->m_currentCategory = std::int16_t(category);
    view->makePanes(*m_split, *m_doc);
    m_doc->m_rebuildPanes = 0;
    m_gridView = nullptr;
    // The grid may have shown a view of another bar (an attendance month).
    m_split->setProperty(ContextBarTable::kViewProperty, view->contextBar);
    if (m_mainFrame && m_mainFrame->DisplayMode() == VIEW_GRID && m_mainFrame->ContextBar() != view->contextBar)
        FollowInMainFrame(VIEW_GRID);
    UpdateGridBar(summary);
    SyncCategoryTabs();
}

void CChildFrame::UpdateGridBar(bool summary)
{
    QPushButton* info = BarButton(CONTEXT_BAR_GRID, ID_ASSIGNMENT_INFO);
    if (!info)
        return;
    info->setText(summary ? QStringLiteral("Class Statistics") : QStringLiteral("Assignment Information"));
    const bool hidden = summary || m_doc->m_standardsBased;
    for (int id : kDisplayButtons) {
        if (QPushButton* button = BarButton(CONTEXT_BAR_GRID, id))
            button->setVisible(!hidden);
    }
}

void CChildFrame::ActivateNames()
{
    if (CGBCellPane* names = m_split->NamePane()) {
        names->setFocus();
        m_split->SetActivePane(names);
    }
}

void CChildFrame::ShowClassView(const ClassView& view)
{
    // A half-typed score counts in what the view calculates and shows.
    EndGridEdit();
    QWidget* widget = ClassViewWidget(view);
    QWidget* old = m_otherView;
    if (old == widget)
        old = nullptr;
    else
        m_views->insertWidget(VIEW_OTHER, widget);
    m_otherView = widget;
    m_otherCommand = view.command;
    m_otherKind = view.kind;
    m_otherTab = view.tab;
    // The keyboard moves to the new view before the old one goes. The focus the main window
    // keeps (also while a dialog has just closed and the window is not active yet) would
    // otherwise go with the old view, and the window would give it to the first widget of its
    // focus chain: another class's grid, whose window then comes to the front.
    QWidget* focus = window()->focusWidget();
    m_views->setCurrentIndex(VIEW_OTHER);
    if (old && (old == focus || old->isAncestorOf(focus)))
        widget->setFocus();
    if (old) {
        m_views->removeWidget(old);
        if (!IsKept(old))
            old->deleteLater();
    }
    m_currentView = VIEW_OTHER;
    FollowInMainFrame(VIEW_OTHER);
    RouteFrontPane();
    SyncCategoryTabs();
}

QWidget* CChildFrame::ClassViewWidget(const ClassView& view)
{
    if (const auto kept = m_keptViews.find(&view); kept != m_keptViews.end() && kept->second) {
        view.showAgain(*kept->second, *this);
        return kept->second;
    }
    QWidget* widget = view.makeWidget(*this);
    widget->setProperty(ContextBarTable::kViewProperty, view.contextBar);
    if (view.showAgain)
        m_keptViews[&view] = widget;
    return widget;
}

bool CChildFrame::IsKept(const QWidget* widget) const
{
    return std::any_of(m_keptViews.begin(), m_keptViews.end(), [widget](const auto& kept) { return kept.second == widget; });
}

void CChildFrame::ShowGridView(const ClassView& view)
{
    if (!m_doc || !view.makePanes)
        return;
    ShowView(VIEW_GRID);
    m_split->ScrollHome(Qt::Horizontal);
    m_split->ScrollHome(Qt::Vertical);
    view.makePanes(*m_split, *m_doc);
    m_gridView = &view;
    // The category of the tabs is built again when it is chosen next.
    m_doc->m_rebuildPanes = 1;
    m_split->setProperty(ContextBarTable::kViewProperty, view.contextBar);
    FollowInMainFrame(VIEW_GRID);
    ActivateNames();
    SyncCategoryTabs();
}

void CChildFrame::ShowView(int view)
{
    if (view == m_views->currentIndex() && (!m_mainFrame || view == m_mainFrame->DisplayMode()))
        return;
    m_views->setCurrentIndex(view);
    FollowInMainFrame(view);
    m_currentView = view;
    RouteFrontPane();
    SyncCategoryTabs();
}

bool CChildFrame::ShowsClassView(int command) const
{
    return m_currentView == VIEW_OTHER && m_otherView && m_otherCommand == command;
}

// ---- the grid as the features use it

ClassWindow::GridCursor CChildFrame::Cursor() const
{
    const CGBCellPane* pane = m_split ? m_split->ActivePane() : nullptr;
    if (!pane)
        return {};
    for (const GridCursor::Pane slot : {GridCursor::Pane::Names, GridCursor::Pane::Header, GridCursor::Pane::Body}) {
        if (pane == GridPane(slot))
            return CursorOf(slot);
    }
    return {};
}

ClassWindow::GridCursor CChildFrame::CursorOf(GridCursor::Pane slot) const
{
    const CGBCellPane* pane = GridPane(slot);
    GridCursor cursor;
    if (!pane)
        return cursor;
    cursor.pane = slot;
    cursor.kind = pane->Kind();
    cursor.category = pane->Category();
    cursor.cell = pane->CurrentCell();
    if (cursor.cell > 0) {
        cursor.row = pane->Geometry().CellIndexToPos(cursor.cell).row;
        cursor.column = pane->Columns() > 0 ? (cursor.cell - 1) % pane->Columns() : -1;
    }
    return cursor;
}

CGBCellPane* CChildFrame::GridPane(GridCursor::Pane slot) const
{
    if (!m_split)
        return nullptr;
    switch (slot) {
    case GridCursor::Pane::Names:
        return m_split->NamePane();
    case GridCursor::Pane::Header:
        return m_split->HeaderPane();
    case GridCursor::Pane::Body:
        return m_split->Body();
    case GridCursor::Pane::None:
        break;
    }
    return nullptr;
}

int CChildFrame::BodyColumns() const
{
    const CGBCellPane* body = m_split ? m_split->Body() : nullptr;
    return body ? body->Columns() : 0;
}

CellBlock CChildFrame::SelectedNames() const
{
    const CGBCellPane* names = m_split ? m_split->NamePane() : nullptr;
    return names ? names->SelectedBlock() : CellBlock{};
}

void CChildFrame::EndGridEdit()
{
    if (m_split)
        m_split->EndEdit();
}

bool CChildFrame::EndNameEdit()
{
    CGBCellPane* names = m_split ? m_split->NamePane() : nullptr;
    if (!names)
        return false;
    names->ResetUndo();
    names->EndEdit();
    return true;
}

void CChildFrame::DropCurrentCell()
{
    if (CGBCellPane* pane = m_split ? m_split->ActivePane() : nullptr; pane && pane->CurrentCell() != 0) {
        pane->SetCurrentCell(0);
        pane->viewport()->update();
    }
}

void CChildFrame::RepaintGrid()
{
    if (m_split)
        m_split->Repaint();
}

void CChildFrame::RefreshGridGeometry()
{
    if (m_split)
        m_split->RefreshGeometry();
}

void CChildFrame::RebuildNames()
{
    if (m_split)
        m_split->ReplaceView(CGBSplit::NamesSlot, new CGBNamePane(m_doc.get(), m_split));
}

bool CChildFrame::SelectStudentRow(int row)
{
    CGBCellPane* names = m_split ? m_split->NamePane() : nullptr;
    if (!names)
        return false;
    m_split->SetActivePane(names);
    names->SelectCell(row + 1);
    return true;
}

void CChildFrame::MarkStudentRow(int row)
{
    if (CGBCellPane* names = m_split ? m_split->NamePane() : nullptr) {
        names->SetCurrentCell(row + 1);
        names->InvalidateWindow();
    }
}

void CChildFrame::PrintGrid()
{
    if (CGBCellPane* body = m_split ? m_split->Body() : nullptr)
        body->Run(ID_FILE_PRINT);
}

CommandTarget* CChildFrame::FrontPane() const
{
    if (m_currentView == VIEW_OTHER)
        return dynamic_cast<CommandTarget*>(m_otherView.data());
    return m_split ? m_split->ActivePane() : nullptr;
}

void CChildFrame::RouteFrontPane()
{
    if (!m_mainFrame || m_mainFrame->MdiArea()->currentSubWindow() != parentWidget())
        return;
    m_mainFrame->Router().SetTarget(CommandRouter::Slot::Pane, FrontPane());
    m_mainFrame->Actions().RefreshAll();
}

// ---- activation

void CChildFrame::PaneActivated(CGBCellPane* pane)
{
    if (!m_mainFrame || m_mainFrame->MdiArea()->currentSubWindow() != parentWidget())
        return;
    m_mainFrame->Router().SetTarget(CommandRouter::Slot::Pane, pane);
    m_mainFrame->Actions().RefreshAll();
}

void CChildFrame::OnMdiActivate(QMdiSubWindow* window)
{
    if (!m_mainFrame)
        return;
    // The program's window losing the keyboard (another program, a dialog) activates no
    // class window, and this one stays in front: its commands stay where they are.
    if (!window && m_mainFrame->MdiArea()->currentSubWindow() == parentWidget())
        return;
    CommandRouter& router = m_mainFrame->Router();
    if (window != parentWidget()) {
        if (router.Target(CommandRouter::Slot::ClassWindow) == m_windowCommands.get())
            router.SetTarget(CommandRouter::Slot::ClassWindow, nullptr);
        if (router.Target(CommandRouter::Slot::Document) == m_featureCommands.get())
            router.SetTarget(CommandRouter::Slot::Document, nullptr);
        if (router.Target(CommandRouter::Slot::Pane) == FrontPane())
            router.SetTarget(CommandRouter::Slot::Pane, nullptr);
        if (CGBCellPane* pane = m_split->ActivePane())
            pane->SendToBack();
        return;
    }
    GridStyle::SetGridFont(CMainFrame::BaseFont());
    UpdateFrameTitle();
    router.SetTarget(CommandRouter::Slot::ClassWindow, m_windowCommands.get());
    router.SetTarget(CommandRouter::Slot::Document, m_featureCommands.get());
    m_mainFrame->SetDisplayMode(m_currentView);
    FillTabs();
    if (CGBCellPane* pane = m_split->ActivePane())
        pane->BringToFront();
    router.SetTarget(CommandRouter::Slot::Pane, FrontPane());
    UpdateStatus();
    UpdateMenus();
    m_mainFrame->Actions().RefreshAll();
    // The keyboard goes to the view in front once the window has placed it (after this
    // signal, Ctrl+Tab on to the next widget); a click that brought the window to the front
    // has put it where it clicked.
    if (QGuiApplication::mouseButtons() == Qt::NoButton)
        QMetaObject::invokeMethod(this, &CChildFrame::KeyboardToFrontView, Qt::QueuedConnection);
}

void CChildFrame::KeyboardToFrontView()
{
    if (!InFront())
        return;
    QWidget* view = m_views->currentWidget();
    if (view == m_split && m_split->ActivePane())
        view = m_split->ActivePane();
    const QWidget* focus = window()->focusWidget();
    if (focus && (focus == view || view->isAncestorOf(focus)))
        return;
    view->setFocus(Qt::ActiveWindowFocusReason);
}

void CChildFrame::UpdateFrameTitle()
{
    QWidget* window = parentWidget();
    if (!window || !m_doc)
        return;
    const QString name = m_doc->GetTitle().isEmpty() ? m_doc->m_info.className : m_doc->GetTitle();
    const QString title = PlainText::ForWindowTitle(name);
    if (window->windowTitle() != title)
        window->setWindowTitle(title);
}

void CChildFrame::UpdateMenus()
{
    if (!m_mainFrame->ClassMenuShown())
        m_mainFrame->ShowClassMenu(true);
    m_mainFrame->Actions().RefreshMenuBar();
}

void CChildFrame::UpdateStatus()
{
    if (!m_mainFrame || !m_doc || !m_doc->SubjectInFront())
        return;
    const CGBSubject& subject = *m_doc->SubjectInFront();
    m_mainFrame->SetIndicatorText(1, GradingOptions::WeightingStatusText(subject));
    m_mainFrame->SetIndicatorText(2, GradingOptions::DropStatusText(subject));
}

// ---- the class as a document

QString CChildFrame::PathName() const
{
    return m_doc ? m_doc->GetPathName() : QString();
}

bool CChildFrame::IsModified() const
{
    return m_doc && m_doc->IsModified();
}

void CChildFrame::SetModified(bool modified, bool invalidateGrades)
{
    if (m_doc)
        m_doc->SetModified(modified, invalidateGrades);
}

bool CChildFrame::Save()
{
    if (!m_doc)
        return false;
    if (m_doc->GetPathName().isEmpty())
        return SaveAs();
    if (m_split && m_split->ActivePane())
        m_split->ActivePane()->EndEdit();
    return ReportSave(m_doc->OnSaveDocument(m_doc->GetPathName()), m_doc->GetPathName());
}

bool CChildFrame::SaveAs()
{
    if (!m_doc)
        return false;
    if (m_split && m_split->ActivePane())
        m_split->ActivePane()->EndEdit();
    Prompt* prompt = AppState::Global().prompt;
    Prompt::FileRequest request;
    request.save = true;
    request.title = QStringLiteral("Save As");
    request.filter = QStringLiteral("Marklow files (*.mkb)");
    // A class never saved starts where File > Open does: in the classes folder.
    request.defaultName = m_doc->GetPathName();
    if (request.defaultName.isEmpty()) {
        const Profile* profile = AppState::Global().profile;
        const QString folder = profile ? ClassFolder::Made(*profile) : ClassFolder::DefaultPath();
        request.defaultName = QDir(folder).filePath(m_doc->GetTitle());
    }
    request.defaultSuffix = QStringLiteral("mkb");
    const std::optional<QString> chosen = prompt ? prompt->AskFileName(request) : std::nullopt;
    if (!chosen)
        return false;
    if (!ReportSave(m_doc->DoSave(*chosen), *chosen))
        return false;
    if (ProgramServices* program = Program())
        program->AddToRecentFileList(*chosen);
    return true;
}

bool CChildFrame::ReportSave(bool saved, const QString& path)
{
    UpdateFrameTitle();
    Prompt* prompt = AppState::Global().prompt;
    if (!saved && prompt && !m_doc->LastError().isEmpty())
        prompt->Inform(ShellTexts::kApplicationTitle, CGDoc::SaveFailureText(path, m_doc->LastError()),
            Prompt::Icon::Error);
    return saved;
}

void CChildFrame::CloseLeavingClassAsIs()
{
    m_leaveClassAsIs = true;
    if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget()))
        window->close();
    else
        close();
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    EndActivePaneEdit();
    if (!m_doc || m_leaveClassAsIs || m_answered || AskBeforeClose()) {
        event->accept();
        return;
    }
    event->ignore();
}

void CChildFrame::EndActivePaneEdit()
{
    if (m_split && m_split->ActivePane())
        m_split->ActivePane()->EndEdit();
}

bool CChildFrame::AskBeforeClose()
{
    EndActivePaneEdit();
    if (!m_doc)
        return true;
    m_doc->CreateDesktopShortcut(m_doc->GetPathName());
    Prompt* prompt = AppState::Global().prompt;
    if (!m_doc->IsModified() || !prompt)
        return true;
    const Prompt::Answer answer = prompt->Ask(ShellTexts::kApplicationTitle,
        QStringLiteral("Save changes to %1?").arg(m_doc->GetTitle()), Prompt::Icon::Warning,
        Prompt::Buttons::YesNoCancel);
    return answer == Prompt::Answer::No || (answer == Prompt::Answer::Yes && Save());
}
