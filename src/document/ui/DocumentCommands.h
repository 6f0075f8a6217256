#pragma once

#include "shell/CommandSet.h"

class ClassWindow;

// The file commands of the class in front: Save, Save As, Auto Backup and Shortcut Icon.
class DocumentCommands : public CommandSet
{
public:
    explicit DocumentCommands(ClassWindow& frame);
};
