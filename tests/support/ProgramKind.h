#pragma once

#include "catalog/ProgramReportKinds.h"
#include "reports/ReportKind.h"

#include <gtest/gtest.h>

// The program's own kind of the name (ProgramReportKinds::All), whatever kinds a test has
// installed: a kind of a test takes from it what the program says of the kind it stands in
// for, such as the titles its pages are posted under. A name the program does not have
// fails the test.
inline const ReportKind& ProgramKind(const char* name)
{
    for (const ReportKind* kind : ProgramReportKinds::All()) {
        if (kind->name == QLatin1String(name))
            return *kind;
    }
    ADD_FAILURE() << "the program has no report kind " << name;
    static const ReportKind none;
    return none;
}
