/*
 * Shows the guide's pages in a text browser beside a contents list read from the index page's
 * navigation bar. Clicking an entry, following a link or going through the history all change the
 * browser's source, and its sourceChanged signal then brings the list's selection into line. The
 * browser thus holds the current page, and the list only follows it. Searching works within the
 * page shown, and the same page can be handed to the web browser.
 */
#include "shell/HelpWindow.h"

#include "platform/AppState.h"
#include "platform/Prompt.h"
#include "shell/AnsiTextGuard.h"
#include "shell/ShellTexts.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

QPushButton* Button(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

HelpWindow::HelpWindow(const QString& indexFile, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_contents(new QListWidget(this))
    , m_browser(new QTextBrowser(this))
    , m_back(Button(QStringLiteral("< &Back"), "Back", this))
    , m_forward(Button(QStringLiteral("&Forward >"), "Forward", this))
    , m_find(new QLineEdit(this))
    , m_found(new QLabel(this))
{
    setWindowTitle(ShellTexts::WindowTitle(QStringLiteral("Help")));
    m_contents->setObjectName(QStringLiteral("Contents"));
    m_browser->setObjectName(QStringLiteral("Page"));
    m_find->setObjectName(QStringLiteral("Find"));
    m_find->setPlaceholderText(QStringLiteral("Find in this page"));
    m_find->setClearButtonEnabled(true);
    // A search goes through the page's own text, never into a class file.
    AnsiTextGuard::AllowAnyText(*m_find);
    m_found->setObjectName(QStringLiteral("Found"));

    auto* contentsButton = Button(QStringLiteral("&Contents"), "Home", this);
    auto* findNext = Button(QStringLiteral("Find &Next"), "FindNext", this);
    auto* browserButton = Button(QStringLiteral("Open in &Browser"), "OpenInBrowser", this);
    auto* bar = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{m_back, m_forward, contentsButton})
        bar->addWidget(widget);
    bar->addSpacing(12);
    bar->addWidget(m_find, 1);
    bar->addWidget(findNext);
    bar->addWidget(m_found);
    bar->addStretch();
    bar->addWidget(browserButton);

    auto* split = new QSplitter(this);
    split->addWidget(m_contents);
    split->addWidget(m_browser);
    split->setStretchFactor(1, 1);
    split->setSizes({180, 720});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(split, 1);

    // Both start disabled because there is no history yet; the browser's two signals switch them
    // from then on.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QPushButton::setEnabled);
    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(contentsButton, &QPushButton::clicked, m_browser, &QTextBrowser::home);
    connect(browserButton, &QPushButton::clicked, this, &HelpWindow::OpenInBrowser);
    connect(findNext, &QPushButton::clicked, this, [this] { FindInPage(m_find->text()); });
    connect(m_find, &QLineEdit::returnPressed, this, [this] { FindInPage(m_find->text()); });
    // Connected before the first setSource below, so that the opening page is selected in the list
    // too.
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::FollowPage);
    const auto showItem = [this](QListWidgetItem* item) { m_browser->setSource(item->data(Qt::UserRole).toUrl()); };
    connect(m_contents, &QListWidget::itemActivated, this, showItem);
    connect(m_contents, &QListWidget::itemClicked, this, showItem);
    auto* findKey = new QShortcut(QKeySequence::Find, this);
    connect(findKey, &QShortcut::activated, this, [this] {
        m_find->setFocus();
        m_find->selectAll();
    });

    // The list is filled before the page is set, because FollowPage needs the rows to find the
    // opening page.
    FillContents(indexFile);
    m_browser->setSource(QUrl::fromLocalFile(indexFile));
    resize(900, 640);
}

void HelpWindow::FillContents(const QString& indexFile)
{
    QFile file(indexFile);
    // An index that cannot be read leaves the list empty, and the window still opens.
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Without a nav element the text cut out next is empty, so no link matches and the list stays
    // empty.
    const QString index = QString::fromUtf8(file.readAll());
    // The guide's navigation bar lists its pages in their order.
    const QString nav = index.section(QStringLiteral("<nav>"), 1).section(QStringLiteral("</nav>"), 0, 0);
    // Matches only links with href as their sole attribute and plain text inside: the first
    // capture is the address, the second the title.
    static const QRegularExpression link(QStringLiteral("<a href=\"([^\"]+)\">([^<]+)</a>"));
    const QUrl base = QUrl::fromLocalFile(indexFile);
    for (const QRegularExpressionMatch& match : link.globalMatch(nav)) {
        auto* item = new QListWidgetItem(match.captured(2), m_contents);
        // Stored as an absolute URL, since FollowPage compares it with the browser's source:
        // "marks.html" beside the index becomes the full file URL of that page.
        item->setData(Qt::UserRole, base.resolved(QUrl(match.captured(1))));
    }
}

void HelpWindow::FollowPage(const QUrl& source)
{
    // The page being shown: source() names it only once the history has taken it.
    const QUrl page = source.adjusted(QUrl::RemoveFragment);
    // With its fragment removed, "marks.html#weights" still selects the row of "marks.html". A
    // page that no row names leaves the selection as it was.
    for (int row = 0; row < m_contents->count(); ++row) {
        if (m_contents->item(row)->data(Qt::UserRole).toUrl() == page) {
            // This emits neither itemClicked nor itemActivated, so selecting the row does not load
            // the page again.
            m_contents->setCurrentRow(row);
            break;
        }
    }
    m_found->clear();
}

bool HelpWindow::FindInPage(const QString& text)
{
    if (text.isEmpty())
        return false;
    // The search starts at the text cursor and a hit moves the cursor there, so repeating the same
    // text steps from match to match.
    bool found = m_browser->find(text);
    if (!found) {
        // From the top again.
        QTextCursor top = m_browser->textCursor();
        // Moves only a copy of the cursor; the browser searches from the top once setTextCursor
        // has given it back.
        top.movePosition(QTextCursor::Start);
        m_browser->setTextCursor(top);
        found = m_browser->find(text);
    }
    m_found->setText(found ? QString() : QStringLiteral("Not found"));
    return found;
}

void HelpWindow::OpenInBrowser()
{
    // A file path carries no fragment, so the browser is given the page but not the place within
    // it.
    const QString page = m_browser->source().toLocalFile();
    if (AppState::Global().OpenInBrowser(page))
        return;
    // The prompt can be null; the failure then goes unreported.
    if (Prompt* prompt = AppState::Global().prompt) {
        prompt->Inform(ShellTexts::kProgramTitle,
            QStringLiteral("No web browser could be started. The page of the guide is\n%1").arg(page),
            Prompt::Icon::Warning);
    }
}
