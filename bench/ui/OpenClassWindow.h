#pragma once

#include "bench/ClassGenerator.h"
#include "document/CGDoc.h"
#include "grid/ui/CChildFrame.h"
#include "grid/ui/CGBCellPane.h"
#include "grid/ui/CGBSplit.h"
#include "shell/CMainFrame.h"

#include <QApplication>
#include <QMdiArea>
#include <QTabBar>

#include <memory>

// A generated class open in a class window of a shown main window, offscreen, with the
// first category in front and a score cell of its grid selected.
struct OpenClassWindow {
    CMainFrame main;
    CChildFrame* frame = nullptr;

    explicit OpenClassWindow(const ClassShape& shape)
        : OpenClassWindow(ClassGenerator::Generate(shape))
    {
    }

    // A class as it was read from its file.
    explicit OpenClassWindow(std::unique_ptr<CGDoc> doc)
    {
        main.resize(1280, 900);
        main.show();
        frame = CChildFrame::Open(main, std::move(doc));
        frame->CategoryTabs()->setCurrentIndex(1);
        QApplication::processEvents();
        CGBCellPane* body = frame->Split()->Body();
        body->setFocus();
        frame->Split()->SetActivePane(body);
        body->SelectCell(body->Columns() * 3 + 4);
    }

    ~OpenClassWindow()
    {
        main.MdiArea()->closeAllSubWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    OpenClassWindow(const OpenClassWindow&) = delete;
    OpenClassWindow& operator=(const OpenClassWindow&) = delete;
};
