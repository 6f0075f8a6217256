#pragma once

#include "net/mail/MailSettings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// "Configure Email": the sender, the server and the way messages are sent. OK checks the
// fields in order and keeps the dialog open, the field in focus, at the first one missing.
class CMailConfigurationDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CMailConfigurationDlg(const MailSettings& settings, QWidget* parent = nullptr);

    MailSettings Settings() const;
    void accept() override;

    // The character sets offered: the display name and the MIME name of each row.
    struct Encoding {
        const char* friendly;
        const char* charset;
    };
    static const std::vector<Encoding>& Encodings();

private:
    void UpdateSignIn();
    void UpdateDsn();
    void OnSslClicked();

    MailSettings m_settings;
    QLineEdit* m_name;
    QLineEdit* m_address;
    QComboBox* m_auth;
    QLabel* m_userLabel;
    QLabel* m_passwordLabel;
    QLineEdit* m_username;
    QLineEdit* m_password;
    QLineEdit* m_host;
    QLineEdit* m_port;
    QCheckBox* m_ssl;
    QLineEdit* m_caFile;
    QComboBox* m_bind;
    QComboBox* m_encoding;
    QCheckBox* m_mime;
    QComboBox* m_priority;
    QCheckBox* m_dsn;
    QCheckBox* m_dsnSuccess;
    QCheckBox* m_dsnFailure;
    QCheckBox* m_dsnDelay;
    QCheckBox* m_dsnHeaders;
    QCheckBox* m_mdn;
};
