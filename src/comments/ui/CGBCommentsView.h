#pragma once

#include <QWidget>

class CGBCommentPane;
class CGDoc;
class QListWidget;
class QPushButton;

// The comments view of a class window: the students' names on the left, the 35 standard
// comments beside them, and the buttons that make the comments the teacher's defaults and
// take every comment off every student. Each change goes into the class as it is made.
class CGBCommentsView : public QWidget
{
public:
    explicit CGBCommentsView(CGDoc& doc, QWidget* parent = nullptr);

    CGBCommentPane* Pane() const { return m_pane; }
    // The list's selected row; -1 for none.
    int SelectedStudent() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnSelChangeStudentList();
    void OnCommentCheck(int index, bool checked);
    void OnApplyToAll();
    void OnUncheckAll();

    CGDoc& m_doc;
    QListWidget* m_students = nullptr;
    CGBCommentPane* m_pane = nullptr;
    QPushButton* m_applyToAll = nullptr;
    QPushButton* m_uncheckAll = nullptr;
};
