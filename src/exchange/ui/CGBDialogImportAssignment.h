#pragma once

#include <QDialog>

class QListWidget;

// "Import Assignment": one subject or category chosen from a list, under the prompt
// "Select a Subject." or "Select an Assignment Category.". The first entry starts chosen.
class CGBDialogImportAssignment : public QDialog
{
public:
    static const QString kSelectSubject;
    static const QString kSelectCategory;

    CGBDialogImportAssignment(const QString& prompt, const QStringList& names, QWidget* parent);

    // The chosen entry's index; -1 when none is chosen.
    int Selection() const;

private:
    QListWidget* m_list;
};
