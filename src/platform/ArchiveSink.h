#pragma once

#include <QByteArray>

// Where a storing Archive hands its bytes a piece at a time, while it goes on writing,
// instead of keeping the whole stream in memory.
class ArchiveSink
{
public:
    virtual ~ArchiveSink() = default;
    // Takes `bytes`, the next bytes of the stream, and leaves in `bytes` a buffer for the
    // stream to fill next (its content and size do not matter; its capacity is reused).
    virtual void Take(QByteArray& bytes) = 0;
};
