#pragma once

#include "discipline/ReferralForm.h"

#include <QDialog>

#include <vector>

class ClassWindow;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

// The discipline referral of one student: the contact fields, each with its "Include in
// printout" check, and the infractions. Print prints the form as it stands on the class
// window's printer and leaves the dialog open; "Save and Close" accepts, "Close Widthout
// Saving Changes" (the default button, which Return in a one-line field presses) rejects.
class CGBDiscipline : public QDialog
{
public:
    CGBDiscipline(const ReferralForm& form, ClassWindow& frame);

    // The form as the fields and checks stand now.
    ReferralForm Form() const;

private:
    void PrintForm();

    struct LineField {
        QLineEdit* edit;
        QString ReferralForm::*text;
    };
    struct IncludeCheck {
        QCheckBox* check;
        ReferralForm::Field field;
    };
    ClassWindow& m_frame;
    std::vector<LineField> m_lines;
    std::vector<IncludeCheck> m_includes;
    QPlainTextEdit* m_address = nullptr;
    QPlainTextEdit* m_infractions = nullptr;
};
