#include "document/ClassFileRegistry.h"

#include "platform/ArchiveRegistry.h"
#include "seating/CGBSeatArrangement.h"
#include "seating/CGBSeatPosition.h"

namespace {

ArchiveRegistry MakeRegistry()
{
    ArchiveRegistry r;
    // Each record class of the class file is registered here: r.Register<CGBCellRecord>();
    r.Register<CGBSeatArrangement>();
    r.Register<CGBSeatPosition>();
    return r;
}

} // namespace

const ArchiveRegistry& ClassFileRegistry()
{
    static const ArchiveRegistry registry = MakeRegistry();
    return registry;
}
