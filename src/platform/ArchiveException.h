#pragma once

#include <stdexcept>
#include <string>

// Thrown when a class file stream is malformed or a write fails; ends the load or store.
class ArchiveException : public std::runtime_error
{
public:
    explicit ArchiveException(const std::string& what)
        : std::runtime_error(what)
    {
    }
};
