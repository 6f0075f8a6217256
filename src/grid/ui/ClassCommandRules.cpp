#include "grid/ui/ClassCommandRules.h"

#include "document/CGDoc.h"
#include "grid/ui/CChildFrame.h"

std::function<bool()> ClassCommandRules::ClassOpen(const CChildFrame& frame)
{
    return [&frame] { return frame.Document() != nullptr; };
}

std::function<bool()> ClassCommandRules::SubjectShown(const CChildFrame& frame)
{
    return [&frame] { return frame.Document() != nullptr && frame.Document()->m_pCurrentSubject != nullptr; };
}
