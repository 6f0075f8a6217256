// The mail verbs: report pages, a message and the class file mailed as the program does.

#include "tools/ToolMail.h"
#include "tools/ToolRun.h"

namespace {

const ToolVerbRegistration emailReports({QStringLiteral("email-reports"), ToolMail::ReportsSynopsis(),
    &ToolMail::ReportsHelp, &ToolMail::EmailReports});
const ToolVerbRegistration emailMessage({QStringLiteral("email-message"), ToolMail::MessageSynopsis(),
    ToolMail::MessageHelp(), &ToolMail::EmailMessage});
const ToolVerbRegistration emailClass({QStringLiteral("email-class"), ToolMail::ClassSynopsis(),
    ToolMail::ClassHelp(), &ToolMail::EmailClass});

} // namespace
