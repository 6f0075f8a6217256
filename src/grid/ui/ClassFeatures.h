#pragma once

#include "grid/ui/ClassView.h"
#include "shell/CommandSet.h"

#include <memory>
#include <vector>

class ClassWindow;

// The features of a class window, each registered here with one line: the command sets
// that answer in the document's place of the command route while the class is in front,
// and the views its tabs show.
class ClassFeatures
{
public:
    using CommandSetMaker = std::unique_ptr<CommandSet> (*)(ClassWindow& frame);

    static const std::vector<CommandSetMaker>& CommandSets();
    static std::vector<ClassView> Views();
};
