#pragma once

#include "document/DesktopShortcut.h"

#include <QDialog>

class QCheckBox;

// "Shortcut": whether to place a shortcut to the class on the desktop, in the
// applications menu, both or neither, and whether ever to be asked again.
class CGBDialogShortcut : public QDialog
{
    Q_OBJECT
public:
    explicit CGBDialogShortcut(QWidget* parent = nullptr);

    // The teacher's answer once the dialog has run; "Yes" accepts.
    DesktopShortcut::Choice Choice() const;

    // The shortcut offer the program installs (DesktopShortcut::Current().ask): runs the
    // dialog over the window in front.
    static DesktopShortcut::Choice Ask();

private:
    QCheckBox* m_desktop;
    QCheckBox* m_startMenu;
    QCheckBox* m_dontAsk;
};
