#pragma once

#include <QColor>
#include <QLabel>

// A text that looks and acts like a web link: coloured, underlined as chosen, a hand
// cursor, the target as its tip; a click opens the target (a web address or "mailto:")
// and marks the link visited.
class CHyperLink : public QLabel
{
    Q_OBJECT
public:
    enum UnderlineMode { HYPERLINK_UNDERLINE_HOVER = -1, HYPERLINK_UNDERLINE_ALWAYS = 1 };

    explicit CHyperLink(const QString& text, QWidget* parent = nullptr);

    // An empty target opens the link's own text.
    void SetTarget(const QString& target);
    QString GetTarget() const;
    void SetVisited(bool visited);
    bool GetVisited() const { return m_visited; }
    void SetUnderlineMode(UnderlineMode mode);
    bool IsUnderlined() const { return font().underline(); }

    // Opens the target; on failure beeps and shows why. True when it opened.
    bool Follow();

    // The message shown when the desktop has no program that opens the target.
    static QString OpenErrorMessage();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void UpdateLook();

    QColor m_linkColor{0, 0, 238};
    QColor m_visitedColor{85, 26, 139};
    QColor m_hoverColor{255, 0, 0};
    bool m_hovering = false;
    bool m_visited = false;
    UnderlineMode m_underlineMode = HYPERLINK_UNDERLINE_HOVER;
    QString m_target;
};
