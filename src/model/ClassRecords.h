#pragma once

#include "model/AttendanceSetUp.h"
#include "model/BlankCopyState.h"
#include "model/GridCharWidths.h"
#include "platform/OwnedList.h"

#include <QChar>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class CGBGradeConverter;
class CGBStudentRecord;
class CGBSubject;
class ClassObserver;

// What the records of a class and the grade calculation reach their class through: the
// subjects and students, the grading system and its state, the current subject and
// position, the blank-copy switches that decide what a copy carries, and the class's
// modified marker with the window that observes it. The class document (CGDoc) is one; it
// adds the program it was made in, the class file, the texts, printing and the views. A
// record does not lead to the program: what an operation on the records needs of it (the
// profile, the prompt, the switches) its caller hands it.
class ClassRecords
{
public:
    ClassRecords();
    virtual ~ClassRecords();

    ClassRecords(const ClassRecords&) = delete;

    // A program that ends soon after it is done with its classes (the developer tools)
    // calls this once at start-up: a class destroyed afterwards leaves its subjects and
    // students to the end of the process instead of freeing them record by record.
    static void LeaveRecordsAtExit();
    ClassRecords& operator=(const ClassRecords&) = delete;

    // ---- modified marker and the window
    // Sets the modified marker; with invalidate every subject's grades-up-to-date latch is
    // cleared.
    void SetModified(bool modified, bool invalidate);
    // Clears every subject's grades-up-to-date latch: the next calculation works afresh.
    // What the categories keep of their cells (width counts, score tables) is read
    // afresh as well, as the change may be anywhere.
    void InvalidateGrades();
    // Counts the changes to what grades come from that no category heard of cell by cell:
    // what a category keeps of its cells is valid while this count stays as it was.
    std::uint64_t ScoreGeneration() const { return m_scoreGeneration; }
    bool IsModified() const { return m_modified; }
    // Counts the changes to what the class shows: every edit that marks it modified and
    // every calculation that writes grades. What was read from the class (a report laid
    // out) shows it as it is while this count stays as it was.
    std::uint64_t Changes() const { return m_changes; }
    // A calculation writes the grades of a subject (GradeCalculator): counted as a change.
    void GradesWritten() { ++m_changes; }
    // A calculation wrote what the class file keeps of the grades: the class is marked
    // modified, and no edit is counted.
    void GradesModified();
    // Counts the edits of the class, whatever route made them: every change that marks it
    // modified or changes what grades come from (an archive, which leaves it unmodified),
    // and no calculation. The grid's Undo takes back its last change only while this count
    // stays where that change left it.
    std::uint64_t Edits() const { return m_edits; }
    // A record of the class was edited: the class is marked modified and, when scores
    // changed (what the grades are calculated from), the grades latch is cleared. Nothing
    // happens while the class file is being read.
    void RecordEdited(bool scores);
    // A score cell was edited and its category has noted which (CGBCategory::NoteCellEdited):
    // as RecordEdited(true), but what the categories keep of their cells stays valid.
    void ScoreCellEdited();
    // Something that only the subject's grades come from was edited, and what the
    // categories keep of their cells heard of it or checks it for itself (a maximum-points
    // cell, which its category noted: CGBCategory::NoteMaximumEdited): the class is marked
    // modified and that subject's grades latch alone is cleared.
    void SubjectGradesEdited(CGBSubject& subject);
    // The window that shows the class, told of what the core does to it; a class without
    // one, or one whose file is being read, answers an observer that does nothing.
    void SetObserver(ClassObserver* observer) { m_observer = observer; }
    ClassObserver& Observer() const;
    // Tells every student that it belongs to this class (so that its edits mark it).
    void LinkStudents();

    // ---- cell widths
    // The class window takes the class: cell widths are counted in its grid's character
    // widths from now on, and every category's cell width becomes at least four of its
    // characters.
    void ShowWithCharWidths(const GridCharWidths& widths);

    // ---- grades (GradeCalculator)
    // The calculation of a subject as the program runs it, asking the teacher what the
    // calculation finds: the class document implements it (CGDoc, through
    // grading/GradeCalculation). With invalidate the class window is repainted when it
    // shows the summary. A headless caller with its answers at hand calls
    // GradeCalculator::Calculate instead.
    virtual void CalculateGrades(CGBSubject* subject, bool invalidate) = 0;
    // The same for the subject in front. Defined for the programs only
    // (program/SubjectInFront.cpp): a core operation calculates the subject its caller hands it.
    void CalculateGrades(bool invalidate);
    // Every subject's grades afresh, in order; the current subject stays as it is.
    virtual void CalculateAllSubjects() = 0;

    // ---- the records
    // A class read as const hands out its subjects and students as const.
    OwnedList<CGBSubject> m_subjects;
    OwnedList<CGBStudentRecord> m_students;
    std::int16_t m_subjectCount = 0;
    std::int16_t m_studentCount = 0;
    // Owned here; the subjects of a standards-based class hold the same entries.
    std::vector<std::shared_ptr<CGBGradeConverter>> m_rubricScale;

    // ---- the grading system and its state
    bool m_standardsBased = false;
    int m_decimalPlaces = 0;
    int m_previousTermCount = 0;
    std::uint8_t m_hasPreviousTerms = 0;
    std::uint8_t m_excuseEmptyCategories = 1;
    std::uint8_t m_excuseEmptyAsked = 0;
    // Set by the category arithmetic when it counts a late mark; cleared when a
    // calculation starts, put back when it stops unfinished (GradeCalculator).
    std::uint8_t m_hasLateMarks = 0;
    // A calculation found a scored column without maximum and stopped (GradeCalculator):
    // the teacher is told once for the class, and no calculation stops for it again.
    std::uint8_t m_maxPointsWarned = 0;

    // ---- the subject the class shows
    // The subject in front, or none: the window and the tool's verbs hand it to the
    // operations that work on it. Defined for the programs only (program/SubjectInFront.cpp),
    // so a core object that reads it calls what the core does not define.
    CGBSubject* SubjectInFront() const;
    // The class shows this subject, one of its own, from now on.
    void ShowSubject(CGBSubject& subject) { m_pCurrentSubject = &subject; }
    // Removes the subject at the 0-based index; the subject count follows the list. A class
    // that showed it shows its first subject then (none once the last one went).
    void RemoveSubject(std::size_t index);
    // Removes every subject; the class shows none until one is shown.
    void RemoveSubjects();

    // ---- where the teacher works
    std::int16_t m_currentCategory = 1; // 1-based; 1 is "Summary"
    std::int16_t m_currentStudent = 0;  // -1 none
    std::uint8_t m_rebuildPanes = 0;    // the class window makes its panes anew

    AttendanceSetUp m_attendance;
    BlankCopyState m_blank;
    // The units of the cell widths; not stored (ShowWithCharWidths, marklow-tool).
    GridCharWidths m_charWidths;

protected:
    bool m_modified = false;
    bool m_reading = false; // the class file is being read

private:
    // The class document and its file's reader keep the subject in front with the records.
    friend class CGDoc;
    friend class ClassFileSerializer;

    void ClearGradesLatches();
    void MarkModified(bool modified, bool invalidate);

    // The subject in front (SubjectInFront); the keeping above chooses it when the subjects
    // change.
    CGBSubject* m_pCurrentSubject = nullptr;

    ClassObserver* m_observer = nullptr;
    std::uint64_t m_scoreGeneration = 0;
    std::uint64_t m_changes = 0;
    std::uint64_t m_edits = 0;
};
