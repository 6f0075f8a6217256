/*
 * Holds the command set makers, views and bars that class windows draw on, reached through one
 * installed pointer that is not owned.
 */
#include "grid/ui/ClassWindowFeatures.h"

#include <algorithm>

namespace {

const ClassWindowFeatures* s_installedFeatures = nullptr;

} // namespace

ClassWindowFeatures::ClassWindowFeatures(
    std::vector<CommandSetMaker> commandSets, std::vector<ClassView> views, std::vector<ContextBarDef> bars)
    : m_commandSets(std::move(commandSets))
    , m_views(std::move(views))
    , m_bars(std::move(bars))
{
    // Sorted by index here, so features may hand over their bars in any order.
    std::sort(m_bars.begin(), m_bars.end(), [](const ContextBarDef& a, const ContextBarDef& b) { return a.index < b.index; });
}

const ClassWindowFeatures& ClassWindowFeatures::Installed()
{
    // An empty set stands in while nothing is installed, so callers get a valid reference.
    static const ClassWindowFeatures none;
    return s_installedFeatures ? *s_installedFeatures : none;
}

void ClassWindowFeatures::Install(const ClassWindowFeatures* features)
{
    s_installedFeatures = features;
}
