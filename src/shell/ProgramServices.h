#pragma once

#include <QColor>

#include <optional>

class QPrinter;
class QString;
class StartupPassword;

// What the application does for the class windows and their features: opening class files
// and keeping the recent-file list, the shared grid colours, the program's printer with its
// landscape offer, the grade point scale and the start-up password. The application hands
// itself to its main window, whose class windows pass it on to their features.
class ProgramServices
{
public:
    // The solid colours shared by the class windows; the stripes exist only while
    // gradebook colours are on.
    struct SharedBrushes {
        std::optional<QColor> darkStripe;
        std::optional<QColor> lightStripe;
        QColor red{255, 0, 0};
        QColor classroom;
        QColor seat;
        QColor blue{0, 0, 255};
    };

    // Opens a class file as File > Open does; a file that opens goes first in the list.
    virtual bool OpenDocumentFile(const QString& path) = 0;
    virtual void AddToRecentFileList(const QString& path) = 0;
    virtual const SharedBrushes& Brushes() const = 0;
    // Select Colors changes the shared colours while its dialog is open.
    virtual void SetBrushes(const SharedBrushes& brushes) = 0;
    // The program's printer, which keeps the teacher's settings.
    virtual QPrinter& Printer() = 0;
    // Printing asks once per print run whether to print sideways when a page is too wide.
    virtual void OfferLandscapePrinting() = 0;
    virtual void ResetPrintOrientation() = 0;
    // The report cards' grade point scale: the dialog when asked, or when a threshold is
    // missing.
    virtual void SetGpaScale(bool ask) = 0;
    virtual const StartupPassword& Password() const = 0;
    // The program ends: the settings not yet written are written, or the teacher is asked to
    // try again or to quit without them.
    virtual void SaveSettingsAtExit() = 0;

protected:
    ~ProgramServices() = default;
};
