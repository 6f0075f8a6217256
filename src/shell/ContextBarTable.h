#pragma once

#include "resources/ContextBarIds.h"

#include <optional>

class QObject;

// The view slots of a class window.
enum ViewIndex : int { VIEW_CLASSROOM = 0, VIEW_GRID = 1, VIEW_OTHER = 2 };

// Which context bar belongs to a view: the bar its class-view entry gave it.
class ContextBarTable
{
public:
    // The property that carries the bar of a view made from a class-view entry.
    static constexpr const char* kViewProperty = "contextBar";

    // Nullopt for a view no entry made, so that the bar shown stays.
    static std::optional<int> ForView(const QObject* view);
};
