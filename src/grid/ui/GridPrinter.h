#pragma once

#include "grid/GridPrintLayout.h"

#include <functional>

class ClassWindow;
class GridPrintJob;
class QPainter;
class QPrinter;
struct GridPrintContext;

// Prints the grade grid of a class window as one picture per page: the header line on
// the first page, then on every page the corner labels, the name column, the column
// header and the body rows and columns of that page. The panes draw in screen pixels;
// the page maps a screen inch to a paper inch through both devices' logical DPI.
class GridPrinter
{
public:
    explicit GridPrinter(ClassWindow& frame);

    // Called when the grid is wider than the paper; it may turn the printer to
    // landscape, after which the pages are worked out again.
    void SetLandscapeOffer(std::function<void()> offer) { m_offerLandscape = std::move(offer); }

    // Prints the grid as a job of its own, after the print dialog when `ask` is set (its
    // page range counts the grid's pages).
    bool Print(QPrinter& printer, bool ask);
    // Prints the grid's pages into a job that other grids may share: landscape is offered
    // and the job's print dialog shown only before the job has started; the header line
    // goes on the grid's first printed page. False when there is nothing to print, the
    // dialog was cancelled or the printer cannot be started.
    bool PrintInto(GridPrintJob& job);
    // The page layout for a printer, without printing.
    GridPrintLayout Prepare(QPrinter& printer, bool offerLandscape);

private:
    static GridPrintPage PageOf(QPrinter& printer);
    int PrintedColumns() const;
    int FirstColumn() const;
    int PrintedWidth() const;
    // The grid's print settings for a printer's page; false without a grid.
    bool PrepareContext(GridPrintContext& context, QPrinter& printer, bool offerLandscape);
    // The header line of the class goes on the first printed page only.
    void PrintGrid(QPainter& painter, const GridPrintContext& context, bool firstPage);

    ClassWindow& m_frame;
    std::function<void()> m_offerLandscape;
};
