#pragma once

#include "shell/ContextBarTable.h"

#include <QString>

#include <vector>

constexpr int CONTEXT_BAR_COUNT = 14;

// Ids of the bar buttons that the class window and the report commands answer.
enum ContextBarButton : int {
    IDC_PRINT_CLASS = 1021,
    IDC_USE_STUDENT_NUMBERS = 1032,
    IDC_SORT_REPORT = 1033,
    IDC_RANK_REPORT = 1034,
    IDC_DISPLAY_CURVE = 1044,
    IDC_CURVE_APPLY = 1045,
    IDC_RESTORE_ASSIGNMENT = 1046,
    IDC_ROUND_TO_WHOLES = 1047,
    IDC_CURVE_DONE = 1048,
    IDC_SET_CUTOFF = 1050,
    IDC_WEB_PAGE = 1073,
    IDC_REPORT_FONT = 1124,
    IDC_SELECT_SUBJECTS = 1162,
    IDC_WHAT_IF = 1092,
    IDC_DISPLAY_STUDENT_IDS = 1118,
    IDC_SHOW_IDS = 1123,
    IDC_DISPLAY_PERCENTS = 1194,
    IDC_DISPLAY_LETTERS = 1195,
    IDC_DISPLAY_POINTS_PERCENTS = 1196,
    IDC_DISPLAY_POINTS_LETTERS = 1197,
    IDC_DISPLAY_POINTS = 1198,
    IDC_CUSTOMIZE_REPORT = 4022,
    IDC_DAILY_JOURNAL = 37049,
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
