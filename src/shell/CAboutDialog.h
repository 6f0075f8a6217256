#pragma once

#include <QDialog>

class CHyperLink;
class QLineEdit;

// "About Marklow Rudodiruv": the program's icon and version, and links to the maker's
// support address and web site.
class CAboutDialog : public QDialog
{
    Q_OBJECT
public:
    static const QString kSupportAddress;
    static const QString kWebSite;

    explicit CAboutDialog(QWidget* parent = nullptr);

    CHyperLink* MailLink() const { return m_mailLink; }
    CHyperLink* WebLink() const { return m_webLink; }
    QString VersionLine() const;

private:
    CHyperLink* m_mailLink;
    CHyperLink* m_webLink;
    QLineEdit* m_versionLine;
};
