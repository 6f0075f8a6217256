/*
 * Searches a list of views whose order is the order of the tabs, so the first match wins. The
 * lookups return pointers into m_views, which stay valid only as long as the registry lives.
 * Installed prefers the registry set by Install and otherwise takes the installed features' views.
 */
#include "grid/ui/ClassViewRegistry.h"

#include "grid/ui/ClassWindowFeatures.h"

namespace {

const ClassViewRegistry* s_installed = nullptr;

} // namespace

ClassViewRegistry::ClassViewRegistry(std::vector<ClassView> views)
    : m_views(std::move(views))
{
}

const ClassViewRegistry& ClassViewRegistry::Installed()
{
    return s_installed ? *s_installed : ClassWindowFeatures::Installed().Views();
}

// Keeps the pointer without taking ownership: the registry must live until another one or null is
// installed.
void ClassViewRegistry::Install(const ClassViewRegistry* registry)
{
    s_installed = registry;
}

const ClassView* ClassViewRegistry::First(ClassView::Kind kind, const CGDoc& doc) const
{
    for (const ClassView& view : m_views) {
        if (view.kind == kind && view.OfferedTo(doc))
            return &view;
    }
    return nullptr;
}

const ClassView* ClassViewRegistry::Summary(const CGDoc& doc) const
{
    return First(ClassView::Kind::Summary, doc);
}

const ClassView* ClassViewRegistry::Category(const CGDoc& doc) const
{
    return First(ClassView::Kind::Category, doc);
}

std::vector<const ClassView*> ClassViewRegistry::ReportTabs(const CGDoc& doc) const
{
    std::vector<const ClassView*> tabs;
    for (const ClassView& view : m_views) {
        if (view.kind == ClassView::Kind::Report && view.OfferedTo(doc))
            tabs.push_back(&view);
    }
    return tabs;
}

const ClassView* ClassViewRegistry::ForCommand(int command) const
{
    for (const ClassView& view : m_views) {
        // Command 0 marks a view without a command, so looking up 0 must give null and not the
        // first such view. Whether the class is offered the view is not tested here.
        if (command != 0 && view.command == command)
            return &view;
    }
    return nullptr;
}
