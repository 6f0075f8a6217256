#include "grid/ui/ClassCommandRules.h"

#include "document/CGDoc.h"
#include "shell/ClassWindow.h"

// Builds rules that look up the window's document afresh on each call; they hold the window by
// reference, so it must outlive them.
std::function<bool()> ClassCommandRules::ClassOpen(const ClassWindow& frame)
{
    return [&frame] { return frame.Document() != nullptr; };
}

std::function<bool()> ClassCommandRules::SubjectShown(const ClassWindow& frame)
{
    return [&frame] { return frame.Document() != nullptr && frame.Document()->SubjectInFront() != nullptr; };
}
