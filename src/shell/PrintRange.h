#pragma once

class QPrinter;

// The pages of a print job that the printer's page range asks for, counted over the whole
// job from 1: every page when no range is set.
struct PrintRange {
    int first = 1;
    int last = 0; // 0: to the end of the job

    // The printer's range as it stands. `pages`, the job's pages when they are known, ends a
    // range left open, or reaching past them, at the last page; 0 leaves it as the printer
    // has it.
    static PrintRange Of(const QPrinter& printer, int pages = 0);
    bool Contains(int page) const { return page >= first && (last <= 0 || page <= last); }
};
