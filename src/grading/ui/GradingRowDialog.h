#pragma once

#include <QDialog>

#include <optional>
#include <vector>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QVBoxLayout;

// The grading dialogs that show one row per category or grading period: fixed texts,
// column heads, the rows (a label and a number box or a check box) in a scrolling list,
// and OK (1) and Cancel (2). Row i's control is named 5000 + i; the number boxes must hold
// whole numbers before OK closes the dialog.
class GradingRowDialog : public QDialog
{
public:
    static constexpr int kRowFirst = 5000;

    void accept() override;

protected:
    GradingRowDialog(const QString& title, QWidget* parent);

    // A fixed text above the rows.
    void AddText(const QString& text);
    void AddTextRow(QWidget* row);
    void SetColumnHeads(const QString& name, const QString& value);
    // A row of a label and a number box showing `value`; `gap` puts space above it.
    QLineEdit* AddNumberRow(const QString& label, const QString& value, bool gap = false);
    // A row of a label named `labelId` and a check box named `checkId`.
    QCheckBox* AddCheckRow(const QString& label, int labelId, int checkId, bool checked);
    // Sizes the list once every row is in; the focus goes to the first row's control, its
    // text selected when `selectFirst`.
    void FinishRows(bool selectFirst);

    // Each number box's value, in row order; read once OK has closed the dialog.
    const std::vector<int>& Numbers() const { return m_numbers; }
    std::vector<bool> Checks() const;

private:
    QVBoxLayout* m_texts;
    QGridLayout* m_rows;
    std::vector<QLineEdit*> m_edits;
    std::vector<QCheckBox*> m_checks;
    std::vector<int> m_numbers;
};
