#pragma once

#include <QString>

#include <optional>

class QLineEdit;

// Reads a dialog's number box as a whole number in a range. Anything else tells the
// teacher what the box takes and puts the cursor back in it, and the dialog stays open.
class IntegerField
{
public:
    static std::optional<int> Read(QLineEdit& edit, int minimum, int maximum);
    // Any whole number that a 32-bit value holds.
    static std::optional<int> Read(QLineEdit& edit);
};
