/*
 * Builds the table of record classes that an archive needs to store and recreate the objects of a
 * class file. The table is filled once and then handed out as a constant reference.
 */
#include "document/ClassFileRegistry.h"

#include "model/CGBAssignRecord.h"
#include "model/CGBAttendanceRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBCloneDropData.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/CStringArray.h"
#include "platform/ArchiveRegistry.h"
#include "records/CGBAttendanceCategory.h"
#include "records/CGBAttendanceCellRecord.h"
#include "records/CGBSeatArrangement.h"
#include "records/CGBSeatPosition.h"

namespace {

// A record class that a class file holds but this list lacks would be unknown to the archive, so a
// new one has to be added here.
ArchiveRegistry MakeRegistry()
{
    ArchiveRegistry r;
    // Each record class of the class file is registered here: r.Register<CGBCellRecord>();
    r.Register<CGBSubject>();
    r.Register<CGBCategory>();
    r.Register<CGBCellRecord>();
    r.Register<CGBAssignRecord>();
    r.Register<CGBGradeConverter>();
    r.Register<CGBCloneDropData>();
    r.Register<CGBStudentRecord>();
    r.Register<CGBAttendanceRecord>();
    r.Register<CGBAttendanceCategory>();
    r.Register<CGBAttendanceCellRecord>();
    r.Register<CStringArray>();
    r.Register<CGBSeatArrangement>();
    r.Register<CGBSeatPosition>();
    return r;
}

} // namespace

const ArchiveRegistry& ClassFileRegistry()
{
    // Built on the first call, which the language makes safe between threads; the reference stays
    // valid until the program ends.
    static const ArchiveRegistry registry = MakeRegistry();
    return registry;
}
