#pragma once

#include "document/StudentInfo.h"

#include <QDialog>

#include <utility>
#include <vector>

class ClassWindow;
class CGBStudentRecord;
class CGDoc;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The Student Information dialog: the ID number, name, contact data, comments and
// switches of one student. Info() holds the values last loaded or saved: Close and Print
// save what was typed, the window's close box drops it. "Next Student >>" stores the
// student and goes on down the roster (CGDoc::m_currentStudent), offering a new student
// at the end.
class CGBStudentInfoPane : public QDialog
{
public:
    CGBStudentInfoPane(CGDoc& doc, const StudentInfo& info, bool showNext, ClassWindow* frame);

    const StudentInfo& Info() const { return m_info; }
    // Print was chosen: the caller prints the student information once the dialog closed.
    bool PrintRequested() const { return m_printRequested; }

    void accept() override;

private:
    void AddTextRow(int row, const QString& label, QWidget* edit);
    void Load();
    void Save();
    void OnNextStudent();
    void OnPrint();
    void StoreAndAdvance(CGBStudentRecord& record);
    // At the end of the roster: true when a student was added to go on with.
    bool AddStudentAtEnd();
    void ShowRowInGrid(int row);

    CGDoc& m_doc;
    ClassWindow* m_frame;
    StudentInfo m_info;
    bool m_printRequested = false;
    std::vector<std::pair<QLineEdit*, QString StudentInfo::*>> m_lines;
    std::vector<std::pair<QPlainTextEdit*, QString StudentInfo::*>> m_texts;
    std::vector<std::pair<QCheckBox*, bool StudentInfo::*>> m_checks;
    QLineEdit* m_name = nullptr;
    QPushButton* m_next = nullptr;
};
