#pragma once

#include <QToolBar>

#include <map>
#include <vector>

class CommandActions;
class QMenu;
class QToolButton;

// A toolbar that the user can rebuild: it keeps the table of every button it can show,
// shows the buttons' labels in one of three ways and its icons in one of two sizes, and
// opens the customize dialog. Its buttons are the command actions of the main window.
class CToolBarEx : public QToolBar
{
    Q_OBJECT
public:
    enum class ButtonStyle {
        Button,
        Drop,      // a button with a separate drop-down arrow
        WholeDrop, // a button that only opens its drop-down
    };
    // One button of the table; command 0 is a separator.
    struct Button {
        int command = 0;
        ButtonStyle style = ButtonStyle::Button;
    };
    // Labels under every icon; to the right of the icons whose command has button text;
    // none.
    enum TextOption { TextUnderIcons = 0, SelectiveTextOnRight = 1, NoText = 2 };
    enum IconOption { SmallIcons = 0, LargeIcons = 1 };

    CToolBarEx(const QString& title, CommandActions& actions, QWidget* parent);

    // Sets the table and the text option that Reset brings back; shows every button of
    // the table.
    void SetButtons(std::vector<Button> buttons, TextOption textOption);
    void SetDefaultIconOption(IconOption option);
    // The menu that a Drop or WholeDrop button of the command opens.
    void SetDropDownMenu(int command, QMenu* menu);

    const std::vector<Button>& Buttons() const { return m_buttons; }
    // The commands shown, in order; 0 for a separator.
    const std::vector<int>& Shown() const { return m_shown; }
    void SetShown(std::vector<int> commands);

    TextOption GetTextOption() const { return m_textOption; }
    IconOption GetIconOption() const { return m_iconOption; }
    void SetTextOption(TextOption option);
    void SetIconOption(IconOption option);
    // 16 or 24 pixels.
    int IconSize() const;
    // Every button of the table and the default options again.
    void Reset();
    // The customize dialog, modal.
    void Customize();

    virtual bool HasButtonText(int command) const;
    bool WantsToolTip(int command) const;
    QString ButtonText(int command) const;
    QIcon ButtonIcon(int command) const;
    QToolButton* ButtonOf(int command) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Button* Find(int command) const;
    void ReloadButtons();

    CommandActions& m_actions;
    std::vector<Button> m_buttons;
    std::vector<int> m_shown;
    std::map<int, QMenu*> m_dropDowns;
    TextOption m_textOption = SelectiveTextOnRight;
    TextOption m_defaultTextOption = SelectiveTextOnRight;
    IconOption m_iconOption = SmallIcons;
    IconOption m_defaultIconOption = SmallIcons;
};
