#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <vector>

class QGridLayout;

// A page of rows built when it opens: a heading over each column and one row of controls
// per subject, category or period, in a scrolling area so that any number of rows fits.
// The controls are named from 5000 upward in row order and the tab order follows the rows.
// OK is refused, with the message, while Check() finds something wrong.
class SetupRowsDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Kind { Label, Edit, Check };
    struct Column {
        QString heading;
        Kind kind = Kind::Edit;
        int chars = 6;      // width of the column in characters
        int maxLength = 0;  // edits: 0 = no limit
    };
    struct Buttons {
        QString ok;
        QString cancel;
    };
    static Buttons OkCancel();
    static Buttons NextBack();

    SetupRowsDialog(const QString& title, const QString& intro, std::vector<Column> columns, int rows,
        const Buttons& buttons, QWidget* parent = nullptr);

    int RowCount() const { return int(m_cells.size()); }
    QString Text(int row, int column) const;
    void SetText(int row, int column, const QString& text);
    bool Checked(int row, int column) const;
    void SetChecked(int row, int column, bool checked);

    void accept() override;

protected:
    // The message that keeps the page open, or an empty text.
    virtual QString Check() const { return {}; }

private:
    void AddRow(QGridLayout* grid, int row);
    void FocusFirstEdit();

    std::vector<Column> m_columns;
    std::vector<std::vector<QWidget*>> m_cells;
};
