#pragma once

#include "grid/ui/ClassView.h"

#include <vector>

// The class views a class window can show, in the order of their tabs. The windows use
// the views of the installed features (ClassWindowFeatures); a test may install its own.
class ClassViewRegistry
{
public:
    explicit ClassViewRegistry(std::vector<ClassView> views);

    // The installed registry, or the installed features' views when none is.
    static const ClassViewRegistry& Installed();
    // Null goes back to the features' views.
    static void Install(const ClassViewRegistry* registry);

    const std::vector<ClassView>& Views() const { return m_views; }
    // The summary of the class's grading system; null when no entry offers one.
    const ClassView* Summary(const CGDoc& doc) const;
    const ClassView* Category(const CGDoc& doc) const;
    // The report tabs the class has, in order.
    std::vector<const ClassView*> ReportTabs(const CGDoc& doc) const;
    // The view a command shows; null when none does.
    const ClassView* ForCommand(int command) const;

private:
    const ClassView* First(ClassView::Kind kind, const CGDoc& doc) const;

    std::vector<ClassView> m_views;
};
