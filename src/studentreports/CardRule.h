#pragma once

#include "reports/CGBTextCell.h"

// A rule of a report card's page, from (x1, y1) to (x2, y2).
inline CGBTextCell CardRule(int x1, int y1, int x2, int y2)
{
    CGBTextCell rule;
    rule.kind = CellKind::Rule;
    rule.box = {x1, y1, x2, y2};
    rule.drawBox = rule.box;
    return rule;
}
