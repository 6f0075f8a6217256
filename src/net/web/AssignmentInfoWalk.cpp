#include "net/web/AssignmentInfoWalk.h"

#include "document/CGDoc.h"
#include "net/web/WebClassNames.h"
#include "net/web/WebSteps.h"

bool AssignmentInfoWalk::Walk(const CGDoc& doc, WebSteps& steps, const QString& verb, const std::vector<bool>& subjects,
    const Students& students, const Category& each)
{
    for (std::size_t s = 0; s < subjects.size() && s < doc.m_subjects.size(); ++s) {
        const CGBSubject* subject = doc.m_subjects[s];
        if (!subjects[s] || !subject)
            continue;
        const QStringList categories = WebClassNames::Categories(*subject);
        const std::optional<std::vector<bool>> chosen = steps.AskCategories(verb, categories);
        if (!chosen)
            continue;
        const std::optional<std::vector<bool>> selected = students();
        if (!selected)
            return false;
        for (std::size_t k = 0; k < chosen->size() && k < std::size_t(categories.size()); ++k) {
            if ((*chosen)[k] && !each(int(s), int(k) + 1, categories[qsizetype(k)], *selected))
                return false;
        }
    }
    return true;
}
