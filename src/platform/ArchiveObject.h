#pragma once

class Archive;

// Base of every record that the class file stores through object references.
// A record writes and reads its own fields in Serialize, asking the archive its direction.
class ArchiveObject
{
public:
    virtual ~ArchiveObject() = default;

    // The name under which the class is written to and created from the stream.
    virtual const char* ClassName() const = 0;
    virtual void Serialize(Archive& ar) = 0;

protected:
    ArchiveObject() = default;
    ArchiveObject(const ArchiveObject&) = default;
    ArchiveObject& operator=(const ArchiveObject&) = default;
};
