#pragma once

#include <QDialog>
#include <QStringList>

#include <vector>

class QLineEdit;

// "Change Subject Info": one name edit per subject (5000 + i, 14 characters), the first
// focused; the rows scroll when there are many.
class CGBDialogChangeSubjInfo : public QDialog
{
    Q_OBJECT
public:
    explicit CGBDialogChangeSubjInfo(const QStringList& names, QWidget* parent = nullptr);

    QStringList Names() const;

private:
    std::vector<QLineEdit*> m_names;
};
