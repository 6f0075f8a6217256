#pragma once

#include "platform/Prompt.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class CGDoc;
struct BlankCopyChoice;

// Every subject's term weights in whole percent, one list per subject in order.
using TermWeights = std::vector<std::vector<std::uint32_t>>;

// The dialogs of New Grading Period and Clone: the program answers them with its dialogs,
// marklow-tool with its options, a test from its script. Messages and yes/no questions go
// through the application's Prompt.
class ClassCopySteps
{
public:
    virtual ~ClassCopySteps() = default;
    // "Begin New Grading Period": what the new period carries; false on Cancel.
    virtual bool ChooseCarry(BlankCopyChoice& choice) = 0;
    // The term weights of every subject of the open class, `rows` per subject (the
    // periods of the new class); nullopt on Cancel.
    virtual std::optional<TermWeights> EnterTermWeights(CGDoc& doc, int rows) = 0;
    // The save dialog offering the proposed file; nullopt on Cancel.
    virtual std::optional<QString> ChooseFile(const Prompt::FileRequest& request) = 0;
    // Class Information on the open class, so that the new class can get its own name
    // and term before it is written.
    virtual void ChangeClassInfo(CGDoc& doc) = 0;
    // The open class was read anew as the new class (or its display changed): whatever
    // shows it shows it again before anything else is asked.
    virtual void ShowClass(CGDoc& doc) = 0;
};
