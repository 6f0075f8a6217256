#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;
class QUrl;

// The user's guide inside the program, so that it opens on every machine: the guide's
// pages in a browser pane that follows their links, the list of pages beside it, Back and
// Forward, a search within the page shown, and a button that hands the page to the
// desktop's web browser.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    // `indexFile`: the guide's first page; the list of pages is its navigation bar.
    explicit HelpWindow(const QString& indexFile, QWidget* parent = nullptr);

    QTextBrowser* Browser() const { return m_browser; }
    // Selects the next place of the text in the page shown, going round from the top after
    // the last; false (and says so under the page) when the page does not hold it.
    bool FindInPage(const QString& text);
    // Hands the page shown to the web browser; a message names the page when none starts.
    void OpenInBrowser();

private:
    void FillContents(const QString& indexFile);
    void FollowPage(const QUrl& source);

    QListWidget* m_contents;
    QTextBrowser* m_browser;
    QPushButton* m_back;
    QPushButton* m_forward;
    QLineEdit* m_find;
    QLabel* m_found;
};
