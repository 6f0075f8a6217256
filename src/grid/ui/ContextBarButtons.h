#pragma once

#include "resources/ContextBarIds.h"
#include "shell/ContextBarTable.h"

#include <QString>

#include <vector>

// The buttons of one context bar: captions as the bar shows them ("\n" breaks a caption
// over two lines) and the command each sends (0 where the command belongs to a view
// that does not exist yet; such a button stays disabled). A button with a drop-down names
// its menu (a MenuResource) and only opens it.
struct ContextBarButtonDef {
    QString caption;
    int id;
    int dropDown = 0;
};

// One context bar, given by the feature whose views show it (their entries name its index).
struct ContextBarDef {
    int index;
    int templateId;
    std::vector<ContextBarButtonDef> buttons;
};
