#pragma once

#include "shell/CommandSet.h"

class CChildFrame;

// Print > Discipline Referral: the referral of the class's current student, filled in,
// printed and, with "Save and Close", stored in the student.
class DisciplineCommands : public CommandSet
{
public:
    explicit DisciplineCommands(CChildFrame& frame);

private:
    static void OnReferral(CChildFrame& frame);
};
