#pragma once

class CGDoc;

// The roster edit that the imports need: empty student rows appended at the end of the
// class, with the cell rows of every category (the "Summary" included) and of every
// attendance month kept in step and every seat equal to its 1-based row.
class RosterRows
{
public:
    // The most student rows a class file can hold.
    static constexpr int kMaxStudents = 32767;

    // Appends count empty rows; nothing when count is not positive or the class would
    // exceed kMaxStudents. Marks nothing: the caller says what changed.
    static void Append(CGDoc& doc, int count);
};
