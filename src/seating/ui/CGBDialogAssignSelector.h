#pragma once

#include <QDialog>
#include <QStringList>

#include <optional>

class QListWidget;

// The list from which Display Assignment picks the assignment shown on the seats: one
// entry per text, the first selected; a double-click on an entry chooses it.
class CGBDialogAssignSelector : public QDialog
{
    Q_OBJECT
public:
    explicit CGBDialogAssignSelector(const QStringList& entries, QWidget* parent = nullptr);

    QListWidget* List() const { return m_list; }
    // The index of the entry chosen after OK; nothing after Cancel or without a selection.
    static std::optional<int> Ask(const QStringList& entries, QWidget* parent);

private:
    QListWidget* m_list;
};
