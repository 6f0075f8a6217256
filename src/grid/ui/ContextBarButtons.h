#pragma once

#include "shell/ContextBarTable.h"

#include <QString>

#include <vector>

constexpr int CONTEXT_BAR_COUNT = 14;

// Ids of the grid bar's buttons that the class window changes.
enum ContextBarButton : int {
    IDC_WHAT_IF = 1092,
    IDC_DISPLAY_STUDENT_IDS = 1118,
    IDC_DISPLAY_PERCENTS = 1194,
    IDC_DISPLAY_LETTERS = 1195,
    IDC_DISPLAY_POINTS_PERCENTS = 1196,
    IDC_DISPLAY_POINTS_LETTERS = 1197,
    IDC_DISPLAY_POINTS = 1198,
};

// The buttons of one context bar: captions as the bar shows them ("\n" breaks a caption
// over two lines) and the command each sends (0 where the command belongs to a view
// that does not exist yet; such a button stays disabled). A button with a drop-down names
// its menu (a MenuResource) and only opens it.
struct ContextBarButtonDef {
    QString caption;
    int id;
    int dropDown = 0;
};

struct ContextBarDef {
    int index;
    int templateId;
    std::vector<ContextBarButtonDef> buttons;
};

// The bars in the order of their indexes.
const std::vector<ContextBarDef>& ContextBarButtonTable();
