#pragma once

#include "setup/ScaleForm.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QLineEdit;

// The grading-scale dialogs: pairs of a minimum and a letter (or level) edit, named 2001 +
// 2i and 2002 + 2i, laid out in one or two columns of pairs, and the box that makes the scale
// the default for future classes. A text longer than an edit's limit is cut to it.
class GradeScaleDialog : public QDialog
{
    Q_OBJECT
public:
    struct Look {
        QString minimumHeading;
        QString letterHeading;
        QString intro;
        QString saveText;
        int saveId = 0;
        int letterChars = 0;   // limit and width of the letter edits
        int minimumChars = 0;  // limit of the minimum edits
        int letterWidthChars = 0;
        int halves = 1;        // columns of pairs side by side
    };

    GradeScaleDialog(const ScaleForm& form, const Look& look, QWidget* parent);

    ScaleForm Form() const;

private:
    ScaleForm m_form;
    std::vector<std::pair<QLineEdit*, QLineEdit*>> m_pairs;
    QCheckBox* m_save;
};
