#pragma once

#include "document/ClassCopySteps.h"

#include <QString>

class CGDoc;

// File > New Grading Period and File > Clone: the open class becomes a new class file made
// from it (a blank copy carrying what the teacher chose), the old file staying as it was
// last saved. Asks through ClassCopySteps and the application's Prompt.
class ClassCopier
{
public:
    enum class Outcome {
        Saved,     // the open class is now the new class, saved under its new name
        Cancelled, // the teacher cancelled a dialog
        Stopped,   // a message ended the command
        Failed,    // the new file could not be written (reported; the class is unchanged)
    };

    ClassCopier(CGDoc& doc, ClassCopySteps& steps)
        : m_doc(doc)
        , m_steps(steps)
    {
    }

    // New Grading Period: the carry-over dialog (again after a refusal of grade totals in
    // a class that drops low scores; every category shows points from then on), the
    // class's file checked, the term weights when averages are carried, the save dialog
    // offering "(TermN)", Class Information, the save, and the web question.
    Outcome OnFileNewGradingPeriod();
    // Clone: an empty copy of the class's structure under "(Clone)"; the web question is
    // asked whether the save dialog was confirmed or not.
    Outcome OnFileClone();

    // The name the save dialog offers: the path up to the first dot of its file name, cut
    // before "(T" in the file name, followed by the suffix ("(Term2)", "(Clone)").
    static QString ProposedName(const QString& path, const QString& suffix);
    // Whether each subject has `rows` weights that reach the term weights' total.
    static bool TermWeightsTotal(const TermWeights& weights, const CGDoc& doc, int rows);
    // A class without a web key gets its name followed by the time in seconds and 64 random
    // bits in hexadecimal, and is marked modified.
    static void MakeWebClassKey(CGDoc& doc);
    // The class becomes a new class for web reporting: its web key and title emptied, a new key.
    static void MakeNewWebClass(CGDoc& doc);

private:
    // True when the class has a file; otherwise the teacher is told to save it first.
    bool HasFile() const;
    std::optional<TermWeights> AskTermWeights(int rows);
    std::optional<QString> AskNewFile(const QString& suffix);
    // Shows the new class, or reports a failed save; the outcome of the save.
    Outcome Saved(bool saved, const QString& path);
    // "Treated as a new class for web reporting?": Yes gives the class a new web key.
    void AskWebQuestion();

    CGDoc& m_doc;
    ClassCopySteps& m_steps;
};
