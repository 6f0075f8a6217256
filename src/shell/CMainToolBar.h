#pragma once

#include "shell/CToolBarEx.h"

// The program's toolbars: the main toolbar, and the gradebook toolbar shown with the grid.
class CMainToolBar : public CToolBarEx
{
    Q_OBJECT
public:
    CMainToolBar(const QString& title, CommandActions& actions, QWidget* parent);

    // The buttons of the main toolbar.
    void Init();
    // The buttons of the gradebook toolbar.
    void InitGradebookButtons();

    // Only these commands show their label beside the icon under the selective option.
    bool HasButtonText(int command) const override;
};
