#include "platform/ArchiveRegistry.h"

#include "platform/ArchiveObject.h"

void ArchiveRegistry::Register(const std::string& className, Factory factory)
{
    m_factories[className] = std::move(factory);
}

std::unique_ptr<ArchiveObject> ArchiveRegistry::Create(const std::string& className) const
{
    const auto it = m_factories.find(className);
    if (it == m_factories.end())
        return nullptr;
    return it->second();
}

bool ArchiveRegistry::Knows(const std::string& className) const
{
    return m_factories.count(className) != 0;
}
