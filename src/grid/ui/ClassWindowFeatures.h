#pragma once

#include "grid/ui/ClassViewRegistry.h"
#include "grid/ui/ContextBarButtons.h"
#include "shell/CommandSet.h"

#include <functional>
#include <memory>
#include <vector>

class ClassWindow;

// What the class windows are made of: each feature's command set, made for every window
// and answering in the document's place of the command route while its class is in front,
// the views of the features' tabs and the context bars those views name. Where the program is put together (classwindow/)
// installs them before a class window opens; with none installed a window has no feature
// commands and no views.
class ClassWindowFeatures
{
public:
    using CommandSetMaker = std::function<std::unique_ptr<CommandSet>(ClassWindow& window)>;

    ClassWindowFeatures() = default;
    ClassWindowFeatures(std::vector<CommandSetMaker> commandSets, std::vector<ClassView> views, std::vector<ContextBarDef> bars);

    // The installed features, or none.
    static const ClassWindowFeatures& Installed();
    // Null goes back to none. The features must outlive the windows made with them.
    static void Install(const ClassWindowFeatures* features);

    const std::vector<CommandSetMaker>& CommandSets() const { return m_commandSets; }
    const ClassViewRegistry& Views() const { return m_views; }
    // The bars, each once, in the order of their indexes.
    const std::vector<ContextBarDef>& Bars() const { return m_bars; }

private:
    std::vector<CommandSetMaker> m_commandSets;
    ClassViewRegistry m_views {{}};
    std::vector<ContextBarDef> m_bars;
};
