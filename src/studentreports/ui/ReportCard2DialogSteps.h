#pragma once

#include "studentreports/ReportCard2Settings.h"

class ProgramServices;
class QWidget;

// Report card #2's questions asked in the class window: its dialogs, the trimester question
// through the prompt and the program's Set GPA Scale (none without the program's services).
class ReportCard2DialogSteps : public ReportCard2Steps
{
public:
    ReportCard2DialogSteps(QWidget* parent, ProgramServices* program);

    bool Configure(ReportCard2Configuration& configuration) override;
    bool AskTrimesterAverage() override;
    std::optional<QString> SchoolMessage(const QString& stored) override;
    void SetGpaScale(bool ask) override;

private:
    QWidget* m_parent;
    ProgramServices* m_program;
};
