/*
 * Keeps the verbs in one list sorted by name, filled by static registrations; Find returns a
 * pointer into it, which a later Add can invalidate.
 */
#include "tools/ToolVerbTable.h"

#include <algorithm>

namespace {

std::vector<ToolVerb>& Verbs()
{
    // Built at the first call, so registrations in other files can run before this file's statics
    // are set up.
    static std::vector<ToolVerb> verbs;
    return verbs;
}

} // namespace

ToolVerbRegistration::ToolVerbRegistration(ToolVerb verb)
{
    ToolVerbTable::Add(std::move(verb));
}

void ToolVerbTable::Add(ToolVerb verb)
{
    auto& verbs = Verbs();
    const auto at = std::lower_bound(verbs.begin(), verbs.end(), verb.name,
                                     [](const ToolVerb& v, const QString& name) { return v.name < name; });
    verbs.insert(at, std::move(verb));
}

const ToolVerb* ToolVerbTable::Find(const QString& name)
{
    for (const ToolVerb& verb : Verbs()) {
        if (verb.name == name)
            return &verb;
    }
    return nullptr;
}

const std::vector<ToolVerb>& ToolVerbTable::All()
{
    return Verbs();
}
