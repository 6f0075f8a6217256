#pragma once

#include "setup/SubjectAdder.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

// "Add Subject": the new subject's name, whether its categories are weighted and how many
// it has (1 to 99; OK is refused otherwise).
class CGBAddAubject : public QDialog
{
    Q_OBJECT
public:
    explicit CGBAddAubject(QWidget* parent = nullptr);

    AddSubjectForm Form() const;
    void accept() override;

private:
    QLineEdit* m_name;
    QCheckBox* m_weighted;
    QLineEdit* m_categories;
};
