#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class CGDoc;
class Profile;

// The class's bank of standard report comments, the comments chosen for each student and
// each student's own comment. Every edit is stored in the class at once and marks it
// modified (its grades stay up to date), so that a save at any moment, File > Save or the
// automatic one, keeps exactly what the teacher sees.
class ReportComments
{
public:
    static constexpr int kCount = 35;

    // Comment i of the bank; empty past the texts the class holds.
    static QString Text(const CGDoc& doc, int index);
    // Comment i becomes text. False for an index outside the bank; an unchanged text
    // leaves the class unmodified.
    static bool SetText(CGDoc& doc, int index, const QString& text);
    // The whole bank from the first comment on; comments past the texts given become
    // empty. False, with nothing changed, for more texts than the bank holds.
    static bool SetBank(CGDoc& doc, const QStringList& texts);

    // Whether comment i is chosen for the student's reports.
    static bool Chosen(const CGDoc& doc, int student, int index);
    // Chooses comment i for the student or takes it off; the student gets all 35
    // switches first. False for a student or an index that does not exist.
    static bool SetChosen(CGDoc& doc, int student, int index, bool chosen);
    // Exactly the comments listed are chosen for the student. False, with nothing
    // changed, for a student or an index that does not exist.
    static bool SetChosenList(CGDoc& doc, int student, const std::vector<int>& indexes);
    // Takes every comment off every student.
    static void UncheckAll(CGDoc& doc);

    // The student's own comment ("\r\n" between its lines). False for no such student.
    static bool SetIndividual(CGDoc& doc, int student, const QString& text);

    // "Use these comments in current and future classes": the bank becomes the
    // profile's comments, which every class opened from now on takes.
    static void ApplyToAll(const CGDoc& doc, Profile& profile);

private:
    static bool HasStudent(const CGDoc& doc, int student);
};
