#pragma once

#include "document/ClassCopySteps.h"
#include "grading/TermWeightsStep.h"

#include <QString>

class ClassWindow;

// The steps of New Grading Period and Clone in the class window: the carry-over dialog,
// the term weights in the dialog of Grading > Grading Period Weights, the save dialog and
// Class Information, which shows and changes the program's web login.
class WindowCopySteps : public ClassCopySteps
{
public:
    WindowCopySteps(ClassWindow& frame, QString& programWebId)
        : m_frame(frame)
        , m_programWebId(programWebId)
    {
    }

    bool ChooseCarry(BlankCopyChoice& choice) override;
    std::optional<TermWeights> EnterTermWeights(CGDoc& doc, int rows) override;
    std::optional<QString> ChooseFile(const Prompt::FileRequest& request) override;
    void ChangeClassInfo(CGDoc& doc) override;
    // The window's title, tabs and panes follow the class.
    void ShowClass(CGDoc& doc) override;

    // The term weights of the new class, `rows` periods per subject, asked through `ask`
    // as Grading > Grading Period Weights asks them; the class is left as it is. Nullopt
    // unless every subject got weights of the right total (the teacher cancelled).
    static std::optional<TermWeights> EnterTermWeightsWith(CGDoc& doc, int rows, const TermWeightsStep::Ask& ask);

private:
    ClassWindow& m_frame;
    QString& m_programWebId;
};
