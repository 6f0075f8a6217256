#pragma once

#include <QDialog>

class QSpinBox;

// "Change Student Column...": the character limit of student names (3 to 35) and the
// width of the name column in pixels (10 to 300). Class > Change Student Column fills it
// from the class and applies what it returns.
class CGBDialogStudentColumn : public QDialog
{
    Q_OBJECT
public:
    struct Settings {
        int charLimit = 35;
        int columnWidth = 0;
    };

    explicit CGBDialogStudentColumn(const Settings& settings, QWidget* parent = nullptr);

    Settings Result() const;

private:
    QSpinBox* m_charLimit;
    QSpinBox* m_columnWidth;
};
