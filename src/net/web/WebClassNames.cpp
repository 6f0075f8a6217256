/*
 * Builds name lists that keep a place for a missing entry, so that a choice made by position still
 * points at the right subject or category.
 */
#include "net/web/WebClassNames.h"

#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBSubject.h"

namespace WebClassNames {

QStringList Subjects(const CGDoc& doc)
{
    QStringList names;
    for (const CGBSubject* subject : doc.m_subjects)
        names << (subject ? subject->m_name : QString());
    return names;
}

QStringList Categories(const CGBSubject& subject)
{
    QStringList names;
    // List position 0 holds category 1, position 1 category 2, and so on.
    for (std::size_t k = 1; k < subject.m_categories.size(); ++k)
        names << (subject.m_categories[k] ? subject.m_categories[k]->GetName() : QString());
    return names;
}

} // namespace WebClassNames
