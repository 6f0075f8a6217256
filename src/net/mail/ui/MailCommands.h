#pragma once

#include "reports/ui/ReportCommands.h"
#include "shell/CommandSet.h"

#include <functional>
#include <optional>

class ClassWindow;
class CGDoc;
class MailSteps;
struct MailContext;

// The mail commands of a class window: Configure Email, Email Student Reports, Email
// Message and Email Class File from the menus, and the report bars' E-Mail Student and
// E-Mail Class, which mail the report in front. Each runs a core mail operation
// (ReportMail, MessageMail) with the window's dialogs as its steps.
class MailCommands : public CommandSet
{
public:
    explicit MailCommands(ClassWindow& frame);

private:
    // Runs an operation on the class in front with the window's dialogs and the mail
    // context of the program's state: its profile with the password store, the teacher's
    // name, the prompt and the clock.
    void RunMail(const std::function<void(CGDoc&, MailSteps&, const MailContext&)>& operation);
    void OnConfigureEmail();
    // The report in front when its pages can be mailed.
    std::optional<ReportCommands::Shown> MailableReport() const;

    ClassWindow& m_frame;
};
