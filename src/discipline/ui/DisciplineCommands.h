#pragma once

#include "shell/CommandSet.h"

class ClassWindow;

// Print > Discipline Referral: the referral of the class's current student, filled in,
// printed and, with "Save and Close", stored in the student.
class DisciplineCommands : public CommandSet
{
public:
    explicit DisciplineCommands(ClassWindow& frame);

private:
    static void OnReferral(ClassWindow& frame);
};
