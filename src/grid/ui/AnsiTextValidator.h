#pragma once

#include <QValidator>

// Refuses any text that the class file cannot store (characters outside Windows-1252),
// so that pasted or composed text is kept out of an editor as typed text is.
class AnsiTextValidator : public QValidator
{
    Q_OBJECT
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};
