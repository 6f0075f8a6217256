#pragma once

#include "widgets/ChoiceButtons.h"

#include <memory>

class QVBoxLayout;
class QWidget;

// The choice of a web message's page: Grades, Assignments or Attendance.
class WebMessagePages
{
public:
    static std::unique_ptr<ChoiceButtons> Make(QWidget* parent, QVBoxLayout* layout);
};
