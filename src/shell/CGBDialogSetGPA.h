#pragma once

#include "model/GpaScale.h"

#include <QDialog>

#include <array>

class QLineEdit;

// "Set GPA Scale": the lowest percent for GPA 4.0, 3.0, 2.0 and 1.0 in four edits, with
// OK only. It checks nothing beyond refusing characters that are no part of a number.
class CGBDialogSetGPA : public QDialog
{
    Q_OBJECT
public:
    // The edits are named 1169 to 1172, GPA 4.0 first.
    static constexpr int kFirstEditId = 1169;

    explicit CGBDialogSetGPA(const GpaScale::Thresholds& preset, QWidget* parent = nullptr);

    // The four values as typed; a box left empty reads as 0.
    GpaScale::Thresholds Thresholds() const;

private:
    std::array<QLineEdit*, 4> m_edits{};
};
