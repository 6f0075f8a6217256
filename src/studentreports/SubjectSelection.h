#pragma once

#include <QStringList>

#include <vector>

class CGDoc;

// Which subjects the student reports list (Select Subjects, and the subjects the missing
// assignments report covers): the choice is stored in the subjects and saved with the class.
// Every dialog that chooses them is filled by Names and Of and hands its choice to Apply.
class SubjectSelection
{
public:
    // The subjects' names, in order, as the dialogs list them.
    static QStringList Names(const CGDoc& doc);
    // One entry per subject of the class, in order.
    static std::vector<bool> Of(const CGDoc& doc);
    // Takes a choice of one entry per subject; the class is marked modified when it
    // changes (its grades stay up to date). False, with nothing changed, for a choice of
    // another length.
    static bool Apply(CGDoc& doc, const std::vector<bool>& selected);
};
