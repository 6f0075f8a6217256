#include "document/ClassFileRegistry.h"

#include "platform/ArchiveRegistry.h"

namespace {

ArchiveRegistry MakeRegistry()
{
    ArchiveRegistry r;
    // Each record class of the class file is registered here: r.Register<CGBCellRecord>();
    return r;
}

} // namespace

const ArchiveRegistry& ClassFileRegistry()
{
    static const ArchiveRegistry registry = MakeRegistry();
    return registry;
}
