/*
 * Selects the kinds through ReportKinds::Listed, keyed by their collate member.
 */
#include "reports/CollatedReports.h"

#include "reports/ReportKinds.h"

std::vector<const ReportKind*> CollatedReports::Offered()
{
    return ReportKinds::Listed(&ReportKind::collate);
}
