#pragma once

#include "platform/ArchiveObject.h"

// A record kept registered so that the class-file registry knows its name; no class file
// contains it and nothing creates it. Two floats, the second written first.
class CGBCloneDropData : public ArchiveObject
{
public:
    const char* ClassName() const override { return "CGBCloneDropData"; }
    void Serialize(Archive& ar) override;

    float m_first = 0;
    float m_second = 0;
};
