#pragma once

#include <map>
#include <memory>
#include <string>

class ArchiveObject;

// Record classes that a stream may create by name. Every class is stored with schema 0.
class ArchiveRegistry
{
public:
    // A plain function: a class file creates one record per cell through it.
    using Factory = std::unique_ptr<ArchiveObject> (*)();

    void Register(const std::string& className, Factory factory);

    template <typename T>
    void Register()
    {
        Register(T().ClassName(), &Make<T>);
    }

    // The factory that Register<T>() registers: a reader that finds it behind a class knows
    // that the records it makes are exactly T.
    template <typename T>
    static std::unique_ptr<ArchiveObject> Make()
    {
        return std::make_unique<T>();
    }

    // Null when the name is unknown.
    std::unique_ptr<ArchiveObject> Create(const std::string& className) const;
    // The factory of a class, null when the name is unknown; it lives as long as the registry.
    const Factory* Find(const std::string& className) const;
    bool Knows(const std::string& className) const;

private:
    std::map<std::string, Factory> m_factories;
};
