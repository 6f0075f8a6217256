/*
 * Turns the printer's page settings into a first and last page, where an unset end becomes
 * `pages`, or 0 when that is unknown.
 */
#include "shell/PrintRange.h"

#include <QPrinter>

#include <algorithm>

PrintRange PrintRange::Of(const QPrinter& printer, int pages)
{
    const bool ranged = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
    PrintRange range;
    range.first = ranged ? printer.fromPage() : 1;
    range.last = ranged && printer.toPage() > 0 ? printer.toPage() : pages;
    if (pages > 0)
        range.last = std::min(range.last, pages);
    return range;
}
