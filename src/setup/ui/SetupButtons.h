#pragma once

#include <QString>

class QBoxLayout;
class QDialog;
class QDialogButtonBox;
class QLineEdit;
class QWidget;

// The pieces the set-up pages share: their two buttons (DialogButtons::Named under the
// page's texts, placed under its layout) and edits named after their ids.
class SetupButtons
{
public:
    // Adds the buttons under the layout; an empty cancel text gives one button only.
    static QDialogButtonBox* Add(QDialog& dialog, QBoxLayout& layout, const QString& ok, const QString& cancel);
    // An edit of Windows-1252 text named id, limited to maxLength characters (0: none).
    static QLineEdit* Edit(QWidget& parent, int id, int maxLength = 0);
};
