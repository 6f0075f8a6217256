#pragma once

#include "setup/ScaleForm.h"

class CGBSubject;
class CGDoc;

// Grading > Grading Scale: the rubric of a standards-based class (padded to its 7 levels)
// or the letter scale of the subject the caller hands in (the one the class shows), titled
// with the subject's name; after the dialog
// the scale takes what was entered (OK) and becomes the default when asked; a scale that
// changed recalculates the grades, and one that did not leaves the class unmodified.
class GradingScaleEdit
{
public:
    static ScaleForm Form(CGDoc& doc, const CGBSubject& subject);
    // edited: the dialog's form after OK, null after Cancel. False, changing nothing, after
    // telling the teacher when the form has more bands than the scale holds.
    static bool Apply(CGDoc& doc, CGBSubject& subject, const ScaleForm* edited);
};
