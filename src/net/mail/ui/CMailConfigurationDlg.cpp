/*
 * Shows the mail settings for editing and builds a new set from the widgets. The constructor fills
 * the widgets from a copy of the settings, and Settings lays their contents over that copy, so
 * values without a widget survive. The caller's settings are not changed; it fetches the result
 * through Settings. Three slots keep dependent fields in step: the sign-in fields with the method,
 * the notification options with DSN, and the port with SSL. Accepting runs the check on the same
 * result the caller would fetch.
 */
#include "net/mail/ui/CMailConfigurationDlg.h"

#include "platform/AppState.h"
#include "platform/Prompt.h"
#include "widgets/CertificateFileButton.h"
#include "widgets/DialogButtons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Stands on screen for an empty bound address. Settings compares the field with this text to turn
// it back into an empty string, so both directions must use this constant.
const QString kAnyAddress = QStringLiteral("ANY_IP_ADDRESS");

// One row of a fixed list: the text shown and the number stored in the settings for it.
struct Item {
    const char* text;
    int data;
};

// "None" has to stay first, because UpdateSignIn takes row 0 to mean that no sign-in is wanted.
// The numbers are what the settings hold, so they must not be renumbered when rows are added.
constexpr Item kAuthMethods[] = {{"None", 0}, {"CRAM MD5", 1}, {"AUTH LOGIN", 2}, {"AUTH PLAIN", 3}, {"NTLM", 4},
                                 {"AUTO NEGOTIATE", 5}};
constexpr Item kPriorities[] = {{"None Defined", 0}, {"Low", 1}, {"Normal", 2}, {"High", 3}};

// The row count is deduced from the array, so a longer table needs no other change. The id becomes
// the widget's object name.
template <std::size_t N>
QComboBox* ItemList(const Item (&items)[N], int selected, int id, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::number(id));
    for (const Item& item : items)
        list->addItem(QLatin1String(item.text), item.data);
    // Selection goes by the stored number, not by the row. A number not in the table makes
    // findData return -1, which leaves nothing selected, and Settings then reads 0 from the list.
    list->setCurrentIndex(list->findData(selected));
    return list;
}

QLineEdit* Field(const QString& text, int id, QWidget* parent)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::number(id));
    return edit;
}

QCheckBox* Box(const QString& text, int id, bool checked, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::number(id));
    box->setChecked(checked);
    return box;
}

} // namespace

const std::vector<CMailConfigurationDlg::Encoding>& CMailConfigurationDlg::Encodings()
{
    // Built at the first call and kept for the life of the program, so the returned reference
    // stays valid. The display name is itself saved in the settings and looked up again by exact
    // text, so changing its spelling here would leave settings saved under the old name without a
    // matching row.
    static const std::vector<Encoding> encodings = {
        {"Arabic (Windows)", "windows-1256"}, {"Baltic (Windows)", "windows-1257"},
        {"Central European (ISO)", "iso-8859-2"}, {"Central European (Windows)", "windows-1250"},
        {"Chinese Simplified (GB2312)", "gb2312"}, {"Chinese Simplified (HZ)", "hz-gb-2312"},
        {"Chinese Traditional (Big5)", "big5"}, {"Cyrilic (KOI8-R)", "koi8-r"},
        {"Cyrillic (Windows)", "windows-1251"}, {"Greek (Windows)", "windows-1253"},
        {"Hebrew (Windows)", "windows-1255"}, {"Japanese (JIS)", "iso-2022-jp"}, {"Korean", "ks_c_5601"},
        {"Korean (EUC)", "euc-kr"}, {"Latin 9 (ISO)", "iso-8859-15"}, {"Thai (Windows)", "windows-874"},
        {"Turkish (Windows)", "windows-1254"}, {"Unicode (UTF-7)", "utf-7"}, {"Unicode (UTF-8)", "utf-8"},
        {"Vietnamese (Windows)", "windows-1258"}, {"Western European (ISO)", "iso-8859-1"},
        {"Western European (Windows)", "windows-1252"},
    };
    return encodings;
}

CMailConfigurationDlg::CMailConfigurationDlg(const MailSettings& settings, QWidget* parent)
    : QDialog(parent)
    , m_settings(settings)
{
    setWindowTitle(QStringLiteral("Configure Email"));
    auto* layout = new QVBoxLayout(this);

    auto* sender = new QGroupBox(QStringLiteral("Sender"), this);
    auto* senderForm = new QFormLayout(sender);
    m_name = Field(settings.name, 1009, sender);
    m_address = Field(settings.address, 1099, sender);
    m_auth = ItemList(kAuthMethods, settings.authMethod, 1018, sender);
    m_username = Field(settings.username, 1014, sender);
    m_password = Field(settings.password, 1098, sender);
    m_password->setEchoMode(QLineEdit::Password);
    // These two labels are made by hand and kept as members so that UpdateSignIn can grey them out
    // with their fields. The buddy makes the label's shortcut key move to the field.
    m_userLabel = new QLabel(QStringLiteral("&Username:"), sender);
    m_userLabel->setBuddy(m_username);
    m_passwordLabel = new QLabel(QStringLiteral("&Password:"), sender);
    m_passwordLabel->setBuddy(m_password);
    senderForm->addRow(QStringLiteral("&Name:"), m_name);
    senderForm->addRow(QStringLiteral("&Address:"), m_address);
    senderForm->addRow(QStringLiteral("Authentication:"), m_auth);
    senderForm->addRow(m_userLabel, m_username);
    senderForm->addRow(m_passwordLabel, m_password);
    senderForm->addRow(new QLabel(QStringLiteral("A password is only sent over an encrypted connection (SSL or STARTTLS)."), sender));
    layout->addWidget(sender);

    auto* server = new QGroupBox(QStringLiteral("Server"), this);
    auto* serverForm = new QFormLayout(server);
    m_host = Field(settings.host, 1011, server);
    m_port = Field(QString::number(settings.port), 1012, server);
    m_ssl = Box(QStringLiteral("&SSL"), 1029, settings.ssl, server);
    m_caFile = Field(settings.caFile, 1036, server);
    m_caFile->setPlaceholderText(QStringLiteral("empty: the system's certificates"));
    auto* caRow = new QHBoxLayout;
    caRow->addWidget(m_caFile, 1);
    caRow->addWidget(new CertificateFileButton(m_caFile, 1037, server));
    serverForm->addRow(QStringLiteral("&Host Name / Address:"), m_host);
    serverForm->addRow(QStringLiteral("P&ort Number:"), m_port);
    serverForm->addRow(QString(), m_ssl);
    serverForm->addRow(QStringLiteral("Certificate authority file:"), caRow);
    layout->addWidget(server);

    auto* misc = new QGroupBox(QStringLiteral("Misc"), this);
    auto* miscForm = new QFormLayout(misc);
    m_bind = new QComboBox(misc);
    m_bind->setObjectName(QStringLiteral("1020"));
    // Editable, since the list has only the one entry and a particular local address has to be
    // typed.
    m_bind->setEditable(true);
    m_bind->addItem(kAnyAddress);
    m_bind->setCurrentText(settings.boundIp.isEmpty() ? kAnyAddress : settings.boundIp);
    m_encoding = new QComboBox(misc);
    m_encoding->setObjectName(QStringLiteral("1021"));
    for (const Encoding& encoding : Encodings())
        m_encoding->addItem(QLatin1String(encoding.friendly), QLatin1String(encoding.charset));
    // A saved name that is not in the list gives -1, so no row is selected; Settings then leaves
    // the saved encoding as it was.
    m_encoding->setCurrentIndex(m_encoding->findText(settings.encodingFriendly));
    m_mime = Box(QStringLiteral("Send all messages &MIME encoded"), 1022, settings.mime, misc);
    m_priority = ItemList(kPriorities, settings.priority, 1024, misc);
    m_dsn = Box(QStringLiteral("DSN"), 1030, settings.dsn, misc);
    m_dsnSuccess = Box(QStringLiteral("SUCCESS"), 1031, settings.dsnSuccess, misc);
    m_dsnFailure = Box(QStringLiteral("FAILURE"), 1032, settings.dsnFailure, misc);
    m_dsnDelay = Box(QStringLiteral("DELAY"), 1033, settings.dsnDelay, misc);
    m_dsnHeaders = Box(QStringLiteral("DSN Includes Headers Only"), 1034, settings.dsnHeaders, misc);
    m_mdn = Box(QStringLiteral("Request Return Receipt"), 1035, settings.mdn, misc);
    miscForm->addRow(QStringLiteral("Bind to:"), m_bind);
    miscForm->addRow(QStringLiteral("Encoding:"), m_encoding);
    miscForm->addRow(QString(), m_mime);
    miscForm->addRow(QStringLiteral("Message Priority:"), m_priority);
    auto* dsnRow = new QHBoxLayout;
    for (QCheckBox* box : {m_dsn, m_dsnSuccess, m_dsnFailure, m_dsnDelay})
        dsnRow->addWidget(box);
    miscForm->addRow(dsnRow);
    miscForm->addRow(QString(), m_dsnHeaders);
    miscForm->addRow(QString(), m_mdn);
    layout->addWidget(misc);
    layout->addWidget(DialogButtons::OkCancel(this));

    // Connected after the lists are filled, so filling them does not call the slots. The check
    // boxes use clicked rather than toggled, which setChecked does not emit: only the user's own
    // click on SSL replaces the port.
    connect(m_auth, &QComboBox::currentIndexChanged, this, &CMailConfigurationDlg::UpdateSignIn);
    connect(m_dsn, &QCheckBox::clicked, this, &CMailConfigurationDlg::UpdateDsn);
    connect(m_ssl, &QCheckBox::clicked, this, &CMailConfigurationDlg::OnSslClicked);
    UpdateSignIn();
    // Sets only the enabled state. Calling UpdateDsn here would also clear the saved options
    // whenever DSN is off, and merely opening the dialog and pressing OK would lose them.
    for (QCheckBox* box : {m_dsnSuccess, m_dsnFailure, m_dsnDelay, m_dsnHeaders})
        box->setEnabled(m_dsn->isChecked());
}

void CMailConfigurationDlg::UpdateSignIn()
{
    // The sign-in fields are only disabled, not emptied, so switching to "None" and back keeps the
    // user name and password.
    const bool signIn = m_auth->currentIndex() != 0;
    for (QWidget* widget : {static_cast<QWidget*>(m_userLabel), static_cast<QWidget*>(m_passwordLabel),
             static_cast<QWidget*>(m_username), static_cast<QWidget*>(m_password)})
        widget->setEnabled(signIn);
}

void CMailConfigurationDlg::UpdateDsn()
{
    const bool on = m_dsn->isChecked();
    for (QCheckBox* box : {m_dsnSuccess, m_dsnFailure, m_dsnDelay, m_dsnHeaders}) {
        // Switching DSN off clears its four options, so switching it on again starts with none of
        // them ticked.
        if (!on)
            box->setChecked(false);
        box->setEnabled(on);
    }
}

void CMailConfigurationDlg::OnSslClicked()
{
    // Any port typed before is replaced by the standard one for the new state; a different port
    // has to be entered after the click.
    m_port->setText(QString::number(m_ssl->isChecked() ? MailSettings::kTlsPort : MailSettings::kPlainPort));
}

MailSettings CMailConfigurationDlg::Settings() const
{
    // Starts from the settings the dialog was opened with, so whatever is not assigned below keeps
    // its value.
    MailSettings settings = m_settings;
    settings.name = m_name->text().trimmed();
    settings.address = m_address->text().trimmed();
    settings.authMethod = m_auth->currentData().toInt();
    settings.username = m_username->text().trimmed();
    // Not trimmed, unlike the other text fields, because a space can be part of a password.
    settings.password = m_password->text();
    settings.host = m_host->text().trimmed();
    // Text that is not a whole number becomes port 0: "587" gives 587, while "58x" or an empty
    // field gives 0.
    bool portOk = false;
    settings.port = m_port->text().trimmed().toInt(&portOk);
    if (!portOk)
        settings.port = 0;
    settings.ssl = m_ssl->isChecked();
    settings.caFile = m_caFile->text().trimmed();
    settings.boundIp = m_bind->currentText() == kAnyAddress ? QString() : m_bind->currentText().trimmed();
    // Name and character set are taken from the same row, so they change together or not at all.
    if (m_encoding->currentIndex() >= 0) {
        settings.encodingFriendly = m_encoding->currentText();
        settings.encodingCharset = m_encoding->currentData().toString();
    }
    settings.mime = m_mime->isChecked();
    settings.priority = m_priority->currentData().toInt();
    settings.dsn = m_dsn->isChecked();
    settings.dsnSuccess = m_dsnSuccess->isChecked();
    settings.dsnFailure = m_dsnFailure->isChecked();
    settings.dsnDelay = m_dsnDelay->isChecked();
    settings.dsnHeaders = m_dsnHeaders->isChecked();
    settings.mdn = m_mdn->isChecked();
    return settings;
}

void CMailConfigurationDlg::accept()
{
    // The check sees the values as they would be saved, already trimmed and converted.
    const std::optional<MailSettings::Refusal> refusal = Settings().Check();
    if (!refusal) {
        QDialog::accept();
        return;
    }
    AppState::Global().prompt->Inform(windowTitle(), refusal->message, Prompt::Icon::Warning);
    // The names must match those the check puts in a refusal. A name not listed here still shows
    // its message and keeps the dialog open, but moves no focus.
    const std::pair<const char*, QWidget*> fields[] = {
        {"name", m_name}, {"address", m_address}, {"host", m_host}, {"username", m_username}, {"port", m_port}};
    for (const auto& [field, widget] : fields) {
        if (refusal->field == QLatin1String(field))
            widget->setFocus();
    }
}
