#pragma once

#include "studentreports/ReportCard2Settings.h"

class QWidget;

// Report card #2's questions asked in the class window: its dialogs, the trimester question
// through the prompt and the program's Set GPA Scale.
class ReportCard2DialogSteps : public ReportCard2Steps
{
public:
    explicit ReportCard2DialogSteps(QWidget* parent);

    bool Configure(ReportCard2Configuration& configuration) override;
    bool AskTrimesterAverage() override;
    std::optional<QString> SchoolMessage(const QString& stored) override;
    void SetGpaScale(bool ask) override;

private:
    QWidget* m_parent;
};
