#pragma once

#include <QChar>
#include <QString>

class CGBSubject;
class ClassRecords;
class Profile;

// The grading scales of a class beyond the letter lookups of CGBSubject: the scale line that
// reports print and the default scales kept in the profile ("Grades"/"GradeScale" for
// letters, "Grades"/"GradeScaleR" for the rubric of a standards-based class). A stored
// scale is each entry's text, a tab, its minimum with one decimal and a tab.
class GradeScales
{
public:
    // True when a letter of the subject's scale contains the character; false without one.
    static bool IsGradeLetterChar(const CGBSubject* subject, QChar c);
    // "Grading Scale: " (or "Escala de Notas: ") and the bands: the rubric's levels of a
    // standards-based class, else each letter of the subject with its range.
    static QString GradingScaleTextOf(const ClassRecords& doc, const CGBSubject* subject, bool secondLanguage);
    // Fills the rubric (standards-based class) or the subject's letter scale from the
    // profile, writing the built-in default first when the profile has none; 7 rubric
    // entries or 18 letters, the ones the stored text lacks left empty. Nothing without a
    // profile.
    static void LoadDefaultGradeScales(ClassRecords& doc, CGBSubject* subject, Profile* profile);
    // Writes the rubric or the subject's letter scale as the default.
    static void SaveDefaultGradeScales(const ClassRecords& doc, const CGBSubject* subject, Profile* profile);
};
