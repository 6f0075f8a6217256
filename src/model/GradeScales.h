#pragma once

#include <QChar>
#include <QString>

class CGBSubject;
class ClassRecords;

// The grading scales of a class beyond the letter lookups of ClassRecords: the scale line that
// reports print and the default scales kept in the profile ("Grades"/"GradeScale" for
// letters, "Grades"/"GradeScaleR" for the rubric of a standards-based class). A stored
// scale is each entry's text, a tab, its minimum with one decimal and a tab.
class GradeScales
{
public:
    // True when a letter of the current subject's scale contains the character.
    static bool IsGradeLetterChar(const ClassRecords& doc, QChar c);
    // "Grading Scale: " (or "Escala de Notas: ") and the bands: the rubric's levels of a
    // standards-based class, else each letter of the current subject with its range.
    static QString GetGradingScaleText(const ClassRecords& doc, bool secondLanguage);
    // The same for a subject the caller names, whatever subject is current.
    static QString GradingScaleTextOf(const ClassRecords& doc, const CGBSubject* subject, bool secondLanguage);
    // Fills the rubric (standards-based class) or the current subject's letter scale from the
    // profile, writing the built-in default first when the profile has none; 7 rubric
    // entries or 18 letters, the ones the stored text lacks left empty.
    static void LoadDefaultGradeScales(ClassRecords& doc);
    // Writes the rubric or the current subject's letter scale as the default.
    static void SaveDefaultGradeScales(const ClassRecords& doc);
};
