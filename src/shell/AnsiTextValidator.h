#pragma once

#include <QValidator>

// Refuses an edit of a line edit that would add text the class file cannot store
// (characters outside Windows-1252), typed, pasted or composed alike, and has the field
// say which characters (AnsiTextGuard, which gives every line edit of the program one).
class AnsiTextValidator : public QValidator
{
    Q_OBJECT
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};
