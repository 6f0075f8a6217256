#include "shell/ClassWindow.h"

#include "document/CGDoc.h"
#include "model/CGBSubject.h"

#include <algorithm>

int ClassWindow::RealCategoryCount(const CGDoc* doc)
{
    return doc && doc->m_pCurrentSubject ? std::max(0, int(doc->m_pCurrentSubject->m_categories.size()) - 1)
                                         : 0;
}
