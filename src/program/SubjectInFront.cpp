#include "model/ClassRecords.h"

// Which subject a class shows is the window's and the tool's verbs' to read: only the
// programs link these, so a core operation that reads the subject in front, or calculates
// it by the shorthand, leaves a call the core does not define (cmake/CheckCoreReads.cmake).
CGBSubject* ClassRecords::SubjectInFront() const
{
    return m_pCurrentSubject;
}

void ClassRecords::CalculateGrades(bool invalidate)
{
    CalculateGrades(m_pCurrentSubject, invalidate);
}
