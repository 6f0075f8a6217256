#pragma once

#include <vector>

class CGDoc;

// Which subjects the student reports list (Select Subjects): the choice is stored in the
// subjects and saved with the class.
class SubjectSelection
{
public:
    // One entry per subject of the class, in order.
    static std::vector<bool> Of(const CGDoc& doc);
    // Takes a choice of one entry per subject; the class is marked modified when it
    // changes (its grades stay up to date). False, with nothing changed, for a choice of
    // another length.
    static bool Apply(CGDoc& doc, const std::vector<bool>& selected);
};
