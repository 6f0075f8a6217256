#pragma once

#include <QString>

class CGDoc;

// What the "Class Information" dialog (Class > Change Class Information, also a step of
// New Grading Period and Clone) shows and returns: the class's names, its contact number
// and the teacher's web login, which belongs to the whole program. The caller hands in the
// web login the program holds (the program's web session's) and keeps the one chosen.
struct ClassInfoChoice {
    QString className;
    QString period;       // "Period/Section"
    QString termName;     // "Grading Period"
    QString contactPhone; // "Contact Phone Number"
    QString webId;        // "Contact Email"

    // The dialog's texts: the class's, and the web login the program holds, which takes the
    // profile's ("scty"/"webID") while it holds none.
    static ClassInfoChoice From(CGDoc& doc, QString& programWebId);
    // Takes the texts into the class (marked modified when one differs, its title following
    // the new name and term) and the web login into the program's and the profile.
    void Apply(CGDoc& doc, QString& programWebId) const;
};
