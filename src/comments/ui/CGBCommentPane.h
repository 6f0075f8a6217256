#pragma once

#include <QScrollArea>

#include <functional>
#include <vector>

class QCheckBox;
class QPlainTextEdit;

// The 35 standard comments as a scrolling column: a check box (named 8000 + i) that
// chooses comment i for the selected student and an edit field (named 9000 + i) holding
// its text. The pane stores nothing itself; it tells its owner of each change.
class CGBCommentPane : public QScrollArea
{
public:
    static constexpr int kRowHeight = 85;
    static constexpr int kFirstCheckId = 8000;
    static constexpr int kFirstEditId = 9000;

    // texts: the bank as the class keeps it ("\r\n" between lines).
    CGBCommentPane(const QStringList& texts, QWidget* parent = nullptr);

    // Called with comment i's new text ("\r\n" between lines) at every change.
    void OnTextChanged(std::function<void(int, const QString&)> changed) { m_textChanged = std::move(changed); }
    // Called with comment i's new check when the teacher clicks it.
    void OnChecked(std::function<void(int, bool)> checked) { m_checked = std::move(checked); }

    // Sets the checks without telling the owner.
    void SetChecks(const std::vector<bool>& checks);
    std::vector<bool> Checks() const;

private:
    std::vector<QCheckBox*> m_checks;
    std::vector<QPlainTextEdit*> m_edits;
    std::function<void(int, const QString&)> m_textChanged;
    std::function<void(int, bool)> m_checked;
};
