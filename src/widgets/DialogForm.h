#pragma once

#include <QString>

class QDialog;
class QLineEdit;
class QVBoxLayout;

// The pieces the small web and mail dialogs are built of: a text over an edit named by
// its control id, and OK and Cancel at the bottom.
class DialogForm
{
public:
    explicit DialogForm(QDialog* dialog);

    // A label over an edit; `password` hides what is typed.
    QLineEdit* Edit(const QString& label, int id, const QString& text, bool password = false);
    // A read-only edit (a heading or a caption), showing the start of its text.
    QLineEdit* Shown(int id, const QString& text);
    void Text(const QString& text);
    // Puts OK and Cancel below what was added.
    void Finish();

    QVBoxLayout* Layout() const { return m_layout; }

private:
    QDialog* m_dialog;
    QVBoxLayout* m_layout;
};
