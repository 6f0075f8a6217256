#pragma once

#include "document/ClassCopySteps.h"

class CChildFrame;
class CommandTarget;

// The steps of New Grading Period and Clone in the class window: the carry-over dialog,
// the term weights through the Grading menu's own command, the save dialog and Class
// Information.
class WindowCopySteps : public ClassCopySteps
{
public:
    explicit WindowCopySteps(CChildFrame& frame)
        : m_frame(frame)
    {
    }

    bool ChooseCarry(BlankCopyChoice& choice) override;
    std::optional<TermWeights> EnterTermWeights(CGDoc& doc, int rows) override;
    std::optional<QString> ChooseFile(const Prompt::FileRequest& request) override;
    void ChangeClassInfo(CGDoc& doc) override;
    // The window's title, tabs and panes follow the class.
    void ShowClass(CGDoc& doc) override;

    // The term weights of the new class, entered through Grading > Grading Period Weights
    // of the route while the class counts `rows` periods. The class keeps its own weights,
    // periods and modified marker; nullopt unless every subject got weights of the right
    // total (the teacher cancelled).
    static std::optional<TermWeights> EnterTermWeightsThrough(CommandTarget& route, CGDoc& doc, int rows);

private:
    CChildFrame& m_frame;
};
