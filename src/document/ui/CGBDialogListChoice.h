#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QVBoxLayout;

// A dialog that chooses one entry of a list: a prompt, the list (control 6000, one entry
// per text, the first selected) and OK and Cancel. The Delete Assignment Category and
// Delete Subject commands use it as it is; the assignment column dialogs add their count
// and position below the list.
class CGBDialogListChoice : public QDialog
{
    Q_OBJECT
public:
    CGBDialogListChoice(const QString& title, const QString& prompt, const QStringList& entries,
        QWidget* parent = nullptr);

    QListWidget* List() const { return m_list; }
    // The selected entry; -1 when none is.
    int Selected() const;

protected:
    // Rows added between the list and the buttons.
    QVBoxLayout* Extras() const { return m_extras; }

private:
    QListWidget* m_list;
    QVBoxLayout* m_extras;
};
