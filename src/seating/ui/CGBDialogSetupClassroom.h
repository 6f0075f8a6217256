#pragma once

#include <QDialog>

class QLineEdit;

// "Initial Seating Arrangement": the rows (front to back) and columns (across the front) of
// a new classroom, each 1 to 8. Closing the dialog without OK gives 0 rows and 0 columns.
class CGBDialogSetupClassroom : public QDialog
{
    Q_OBJECT
public:
    struct Result {
        int rows = 0;
        int columns = 0;
    };

    explicit CGBDialogSetupClassroom(QWidget* parent = nullptr);

    // The entries after the dialog: 0 and 0 unless it was closed with OK.
    Result Values() const { return m_result; }

    void accept() override;

    static const QString kRangeMessage;

private:
    QLineEdit* m_rows;
    QLineEdit* m_columns;
    Result m_result;
};
