#pragma once

#include "net/mail/MailSteps.h"

#include <QDialog>

#include <memory>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;
class ChoiceButtons;

// The dialogs that choose the students a mail goes to: one row per student with the name,
// the address and a check box (named 5000 + row), a button that takes every tick off or
// puts it back, and, for Email Student Reports, the report to send. The recipients of a
// message can edit each row's address (named 6000 + row).
class MailStudentsDialog : public QDialog
{
    Q_OBJECT
public:
    struct Design {
        QString title;
        QString intro;
        QString addressHeading;
        QString checkHeading;
        QString okText = QStringLiteral("OK");
        int toggleId = 1126;
        QStringList reports; // radio buttons 1125 on; empty: none
        bool editable = false;
    };

    // "E-Mail Class", "Email Student Reports" and the recipients of Email Message.
    static Design ClassDesign();
    static Design ReportsDesign(const QStringList& reports);
    static Design RecipientsDesign(const QString& heading);

    MailStudentsDialog(const Design& design, const std::vector<MailSteps::StudentRow>& rows, QWidget* parent = nullptr);
    ~MailStudentsDialog() override;

    std::vector<bool> Checked() const;
    QStringList Addresses() const;
    int Report() const;

private:
    void Toggle();

    std::vector<QCheckBox*> m_checks;
    std::vector<QLineEdit*> m_addresses;
    QStringList m_shown;
    QPushButton* m_toggle = nullptr;
    bool m_checksOn = true;
    std::unique_ptr<ChoiceButtons> m_reports;
};
