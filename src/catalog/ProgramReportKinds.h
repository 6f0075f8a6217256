#pragma once

#include <vector>

struct ReportKind;

// The report kinds of the program. The report tabs stand at the places their descriptors give
// them; the other views follow in this order. They are listed here, above
// the folders that define them, so that reports/ (which every report includes) includes none
// of them back; the program, the developer programs and the tests hand the list to
// ReportKinds where they are put together.
class ProgramReportKinds
{
public:
    static const std::vector<const ReportKind*>& All();
};
