// The verb that writes a report's web page as its Web Page command does.

#include "tools/ReportPage.h"
#include "tools/ToolRun.h"

namespace {

const ToolVerbRegistration page({QStringLiteral("page"), ReportPage::Synopsis(), &ReportPage::Help, &ReportPage::Run});

} // namespace
