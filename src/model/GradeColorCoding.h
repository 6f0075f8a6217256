#pragma once

#include <cstdint>
#include <vector>

class ClassRecords;
class CGBSubject;

// The colours in which letter grades are drawn, chosen letter by letter over the scale of
// the first chosen subject and carried to the same letters of the other chosen subjects.
// A choice is one flag per subject of the class, in subject order.
class GradeColorCoding
{
public:
    // A colour as the scale stores it: 0x00BBGGRR.
    static std::uint32_t ColorRef(int red, int green, int blue);
    // The first chosen subject's index; -1 when none is chosen.
    static int FirstChosen(const ClassRecords& doc, const std::vector<bool>& chosen);
    // The entries of a subject's scale the teacher is asked about: those with a letter,
    // from the last entry to the first.
    static std::vector<int> EntriesToAsk(const CGBSubject& subject);
    // Gives entry `entry` of subject `first` the colour (0x00BBGGRR), and the same colour to
    // every entry of a later chosen subject whose letter is the same, case included. True
    // when an entry's colour changed.
    static bool SetColour(
        ClassRecords& doc, const std::vector<bool>& chosen, int first, int entry, std::uint32_t colour);
};
