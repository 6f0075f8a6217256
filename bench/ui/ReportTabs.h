#pragma once

#include "shell/DialogRunner.h"

#include <QDialog>
#include <QString>
#include <QTabBar>

// The report tabs the benchmarks switch to, by a benchmark's argument.
inline const char* const kReportTabs[] = {"Report Card #1", "Student Report", "Subject Report", "Proficiency", "Deficiency"};

inline int TabWithText(const QTabBar& tabs, const QString& text)
{
    for (int i = 0; i < tabs.count(); ++i) {
        if (tabs.tabText(i) == text)
            return i;
    }
    return -1;
}

// Declines every dialog: the offer to customize the report that some report tabs make
// before they show it.
struct DeclineDialogs : DialogRunner {
    DeclineDialogs() { DialogRunner::Install(this); }
    ~DeclineDialogs() override { DialogRunner::Install(nullptr); }
    DeclineDialogs(const DeclineDialogs&) = delete;
    DeclineDialogs& operator=(const DeclineDialogs&) = delete;
    int Run(QDialog&) override { return QDialog::Rejected; }
};
