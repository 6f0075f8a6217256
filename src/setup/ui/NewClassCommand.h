#pragma once

#include <QString>

#include <functional>
#include <memory>

class CGDoc;
class ClassWindow;
class QWidget;

// File > New in the main window: the new-class flow with the set-up pages as dialogs. A
// class created opens in a class window, whose Student Information command then runs when
// the teacher asked for it; a class file chosen on the welcome page is opened instead.
class NewClassCommand
{
public:
    using OpenWindow = std::function<ClassWindow*(std::unique_ptr<CGDoc>)>;

    // False when no class results. The pages show over `parent` and the wizard's e-mail is
    // `programWebId`, the program's web login; `openWindow` puts the class made in a class
    // window.
    static bool Run(QWidget& parent, QString& programWebId,
        const std::function<bool(const QString&)>& openFile, const OpenWindow& openWindow);
};
