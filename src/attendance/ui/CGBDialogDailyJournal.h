#pragma once

#include <QDialog>

class QPlainTextEdit;

// The journal entry of one school day under its heading ("Journal entry for Monday,
// 09/02/24"). Print accepts the entry like OK and asks for Print Daily Journal to run.
class CGBDialogDailyJournal : public QDialog
{
    Q_OBJECT
public:
    struct Entry {
        QString heading;
        QString entry;
        bool print = false; // closed with Print
    };

    explicit CGBDialogDailyJournal(const Entry& entry, QWidget* parent = nullptr);

    Entry Result() const;

private:
    Entry m_entry;
    QPlainTextEdit* m_text;
};
