#include "grid/ui/ClassWindowFeatures.h"

namespace {

const ClassWindowFeatures* s_installedFeatures = nullptr;

} // namespace

ClassWindowFeatures::ClassWindowFeatures(std::vector<CommandSetMaker> commandSets, std::vector<ClassView> views)
    : m_commandSets(std::move(commandSets))
    , m_views(std::move(views))
{
}

const ClassWindowFeatures& ClassWindowFeatures::Installed()
{
    static const ClassWindowFeatures none;
    return s_installedFeatures ? *s_installedFeatures : none;
}

void ClassWindowFeatures::Install(const ClassWindowFeatures* features)
{
    s_installedFeatures = features;
}
