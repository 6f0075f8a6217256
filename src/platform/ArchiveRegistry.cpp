/*
 * Keeps a map from class names to factory functions; creating a record goes through the same
 * lookup that hands out factories.
 */
#include "platform/ArchiveRegistry.h"

#include "platform/ArchiveObject.h"

void ArchiveRegistry::Register(const std::string& className, Factory factory)
{
    // Registering a name again replaces its earlier factory.
    m_factories[className] = factory;
}

std::unique_ptr<ArchiveObject> ArchiveRegistry::Create(const std::string& className) const
{
    const Factory* factory = Find(className);
    return factory ? (*factory)() : nullptr;
}

const ArchiveRegistry::Factory* ArchiveRegistry::Find(const std::string& className) const
{
    const auto it = m_factories.find(className);
    // Map nodes never move, so this pointer survives later registrations.
    return it == m_factories.end() ? nullptr : &it->second;
}

bool ArchiveRegistry::Knows(const std::string& className) const
{
    return m_factories.count(className) != 0;
}
