/*
 * Builds the About box: an icon, a version line, two links and an OK button in a two-column grid.
 * The widgets are created in the initializer list with the dialog as parent, so Qt deletes them
 * with it, and the constructor body then names them, sets the link targets and lays them out.
 */
#include "shell/CAboutDialog.h"

#include "resources/CommandIcons.h"
#include "shell/CHyperLink.h"
#include "shell/ShellTexts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Built during static initialization, so no static object in another file may rely on these two
// strings.
const QString CAboutDialog::kSupportAddress = QStringLiteral("support@quorvelsoftware.example");
const QString CAboutDialog::kWebSite = QStringLiteral("https://www.quorvelsoftware.example/");

CAboutDialog::CAboutDialog(QWidget* parent)
    : QDialog(parent)
    , m_mailLink(new CHyperLink(kSupportAddress, this))
    , m_webLink(new CHyperLink(QStringLiteral("www.quorvelsoftware.example"), this))
    , m_versionLine(new QLineEdit(ShellTexts::VersionLine(), this))
{
    setWindowTitle(QStringLiteral("About Marklow Rudodiruv"));
    m_mailLink->setObjectName(QStringLiteral("1110"));
    m_mailLink->SetTarget(QStringLiteral("mailto:") + kSupportAddress);
    m_mailLink->SetUnderlineMode(CHyperLink::HYPERLINK_UNDERLINE_ALWAYS);
    m_webLink->setObjectName(QStringLiteral("1112"));
    // The link shows a shorter text than the address it opens, so a change of site has to be made
    // in both places.
    m_webLink->SetTarget(kWebSite);
    m_webLink->SetUnderlineMode(CHyperLink::HYPERLINK_UNDERLINE_ALWAYS);
    m_versionLine->setObjectName(QStringLiteral("1028"));
    // Read-only rather than a label, so the version can still be selected and copied.
    m_versionLine->setReadOnly(true);

    auto* icon = new QLabel(this);
    icon->setPixmap(CommandIcons::ApplicationIcon().pixmap(32, 32));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("2"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    // The icon spans the first two rows, beside the version and the first caption.
    grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(m_versionLine, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("For support contact:"), this), 1, 1);
    grid->addWidget(m_mailLink, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Or visit our Website:"), this), 3, 1);
    grid->addWidget(m_webLink, 4, 1);
    grid->addWidget(buttons, 5, 0, 1, 2);
}

QString CAboutDialog::VersionLine() const
{
    return m_versionLine->text();
}
