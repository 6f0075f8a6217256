#pragma once

#include "reports/CGBTextCell.h"

#include <vector>

class TextMeasurer;

// What drawing one report item puts on the page, in screen pixels: a box painted white,
// texts whose top-left corner is given, and rules. The screen pane and the printer both
// paint these, so they show the same page.
struct CellDrawing {
    struct Text {
        int x = 0;
        int top = 0;
        QString text;
    };
    struct Rule {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };

    CellBox white;
    std::vector<Text> texts;
    std::vector<Rule> rules;

    // The list an item stands in decides its rule: header items are drawn left-aligned
    // for most kinds, body items by their kind (value columns right-aligned).
    enum class List { Header, Body };

    // One item by the rule of its list; a page-break marker draws nothing.
    static CellDrawing Of(const CGBTextCell& cell, List list, const TextMeasurer& font, int lineHeight);
    // The signature lines the last header item adds: a student signature line, or a parent
    // signature line with "Date" (second language "Fecha") and a date line.
    static CellDrawing SignatureLines(const CGBTextCell& last, bool secondLanguage, const TextMeasurer& font);
};
