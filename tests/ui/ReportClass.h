#pragma once

#include "GridWindow.h"
#include "document/CGDoc.h"
#include "platform/Profile.h"
#include "platform/ProfileKeys.h"
#include "support/ClassBuilder.h"

#include <QString>
#include <QTabBar>

#include <memory>

// Four students of two categories, graded, in a class window; the Customize Report dialog
// switched off so that the report tabs show their report at once.
inline std::unique_ptr<GridWindow> ReportClass()
{
    auto doc = ClassBuilder().Students(4).Categories(2).Assignments(3).Build();
    doc->CalculateGrades(false);
    auto window = std::make_unique<GridWindow>(std::move(doc));
    window->Env().profile().Set(ProfileKey::DontAskCustomizeReport, 1);
    return window;
}

// The index of the tab with a title in a tab strip; -1 for none.
inline int TabTitled(const QTabBar& tabs, const QString& title)
{
    for (int i = 0; i < tabs.count(); ++i) {
        if (tabs.tabText(i) == title)
            return i;
    }
    return -1;
}
