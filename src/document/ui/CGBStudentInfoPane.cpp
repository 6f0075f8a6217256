/*
 * Edits one student's information in m_info, a copy that stays apart from the roster until it is
 * stored. Load and Save move the values between m_info and the widgets through tables that pair a
 * widget with a StudentInfo field. Closing or printing only saves into m_info, and the caller
 * takes it from Info(). "Next Student >>" instead stores into the record itself, moves
 * m_currentStudent on and loads the next one. At the end of the roster it may insert a student and
 * run a second pane for it.
 */
#include "document/ui/CGBStudentInfoPane.h"

#include "document/CGDoc.h"
#include "document/RosterEditor.h"
#include "document/ui/InfoDialogLook.h"
#include "model/CGBStudentRecord.h"
#include "platform/AppState.h"
#include "platform/ProgramName.h"
#include "platform/Prompt.h"
#include "resources/CommandIds.h"
#include "shell/ClassWindow.h"
#include "shell/ContextBarTable.h"
#include "shell/DialogRunner.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace {

const QString kBottomOfNewClass = QStringLiteral(
    "You've reached to bottom of the student list.\n\nIf you wish to add another student\nselect Add Students from "
    "the Class menu.");
const QString kBottomAddAnother =
    QStringLiteral("You've reached to bottom of the student list.\n\nDo you wish to add another student?");
constexpr int kTextLimit = 30;

// Push buttons in a dialog are auto-default unless told otherwise. Turning that off here keeps
// Enter on Close, the button later made the default.
QPushButton* Button(const QString& text, int id, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::number(id));
    button->setAutoDefault(false);
    return button;
}

// Gives null for a row outside the roster, which callers use to find its end: with 3 students,
// rows 0 to 2 have a record and row 3 has none. The sign is tested first, as a negative row would
// become a huge std::size_t.
CGBStudentRecord* RecordAt(CGDoc& doc, int row)
{
    return row >= 0 && std::size_t(row) < doc.m_students.size() ? doc.m_students[std::size_t(row)].get() : nullptr;
}

} // namespace

// The document is held by reference and must outlive the dialog, while the student's values are
// copied. The frame may be null; the code that uses it checks.
CGBStudentInfoPane::CGBStudentInfoPane(CGDoc& doc, const StudentInfo& info, bool showNext, ClassWindow* frame)
    : QDialog(frame)
    , m_doc(doc)
    , m_frame(frame)
    , m_info(info)
{
    setWindowTitle(QStringLiteral("Student Information"));
    InfoDialogLook::Apply(*this);
    auto* grid = new QGridLayout(this);

    m_name = InfoDialogLook::LineEdit(1007, kTextLimit, this);
    // The record keeps fewer characters of these than the dialog's 30.
    QLineEdit* id = InfoDialogLook::LineEdit(1030, std::min(kTextLimit, CGBStudentRecord::kMaxIdLength), this);
    QLineEdit* phone = InfoDialogLook::LineEdit(1029, std::min(kTextLimit, CGBStudentRecord::kMaxPhoneLength), this);
    QLineEdit* year = InfoDialogLook::LineEdit(1031, std::min(kTextLimit, CGBStudentRecord::kMaxYearLength), this);
    QLineEdit* parent = InfoDialogLook::LineEdit(1102, 0, this);
    QLineEdit* email = InfoDialogLook::LineEdit(1032, 0, this);
    QLineEdit* email2 = InfoDialogLook::LineEdit(1033, 0, this);
    QPlainTextEdit* address = InfoDialogLook::TextEdit(1099, this);
    // These tables drive both Load and Save. A new field needs its widget entered in the table for
    // its type, or it is neither shown nor saved.
    m_lines = {{m_name, &StudentInfo::name}, {id, &StudentInfo::idNumber}, {phone, &StudentInfo::phone},
        {year, &StudentInfo::yearInSchool}, {parent, &StudentInfo::parentName}, {email, &StudentInfo::email},
        {email2, &StudentInfo::email2}};
    AddTextRow(0, QStringLiteral("Student Name (Last, First)"), m_name);
    AddTextRow(1, QStringLiteral("ID Number"), id);
    AddTextRow(2, QStringLiteral("Telephone"), phone);
    AddTextRow(3, QStringLiteral("Year in School"), year);
    AddTextRow(4, QStringLiteral("Parent Name"), parent);
    AddTextRow(5, QStringLiteral("Parent E-mail"), email);
    AddTextRow(6, QStringLiteral("Parent E-mail #2"), email2);
    AddTextRow(7, QStringLiteral("Address"), address);

    auto* archive = new QCheckBox(QStringLiteral("Archive this Student"), this);
    auto* secondLanguage = new QCheckBox(QStringLiteral("Second Language Reports"), this);
    auto* incomplete = new QCheckBox(QStringLiteral("Mark Incomplete"), this);
    archive->setObjectName(QStringLiteral("1005"));
    secondLanguage->setObjectName(QStringLiteral("1004"));
    incomplete->setObjectName(QStringLiteral("1173"));
    m_checks = {{archive, &StudentInfo::archived}, {secondLanguage, &StudentInfo::secondLanguage},
        {incomplete, &StudentInfo::markIncomplete}};
    auto* archiveRow = new QHBoxLayout;
    archiveRow->addWidget(archive);
    archiveRow->addWidget(new QLabel(QStringLiteral("\"Freezes\" grades of student\nwho drops."), this));
    grid->addLayout(archiveRow, 0, 2);
    grid->addWidget(secondLanguage, 1, 2);
    grid->addWidget(incomplete, 2, 2);

    QPlainTextEdit* privateComments = InfoDialogLook::TextEdit(1006, this);
    QPlainTextEdit* comments = InfoDialogLook::TextEdit(1008, this);
    m_texts = {{address, &StudentInfo::address}, {privateComments, &StudentInfo::privateComments},
        {comments, &StudentInfo::reportComments}};
    grid->addWidget(new QLabel(QStringLiteral("Private Comments"), this), 3, 2);
    grid->addWidget(privateComments, 4, 2, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Comments to Appear on Reports and Letters"), this), 6, 2);
    grid->addWidget(comments, 7, 2);

    m_next = Button(QStringLiteral("Next Student >>"), 1126, this);
    QPushButton* print = Button(QStringLiteral("Print"), ID_PRINT_STUDENT_INFORMATION, this);
    QPushButton* close = Button(QStringLiteral("Close"), 1, this);
    close->setDefault(true);
    // Hidden in the pane opened for a newly added student, which handles that one student and must
    // not move along the roster itself.
    m_next->setVisible(showNext);
    connect(m_next, &QPushButton::clicked, this, &CGBStudentInfoPane::OnNextStudent);
    connect(print, &QPushButton::clicked, this, &CGBStudentInfoPane::OnPrint);
    connect(close, &QPushButton::clicked, this, &CGBStudentInfoPane::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_next);
    buttons->addStretch(1);
    buttons->addWidget(print);
    buttons->addWidget(close);
    grid->addLayout(buttons, 8, 0, 1, 3);
    grid->setColumnMinimumWidth(1, 220);
    grid->setColumnMinimumWidth(2, 260);
    // Comes last because it walks the tables filled above.
    Load();
}

// Relies on the dialog's layout being the QGridLayout set at the start of the constructor. The
// label goes into column 0 and the edit into column 1, leaving column 2 to the check boxes and
// comments.
void CGBStudentInfoPane::AddTextRow(int row, const QString& label, QWidget* edit)
{
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->addWidget(new QLabel(label, this), row, 0, Qt::AlignTop);
    grid->addWidget(edit, row, 1);
}

void CGBStudentInfoPane::Load()
{
    for (const auto& [edit, field] : m_lines)
        edit->setText(m_info.*field);
    // Multi-line texts are converted by Shown on the way in and by Stored on the way out, so the
    // two calls have to stay a pair.
    for (const auto& [edit, field] : m_texts)
        edit->setPlainText(InfoDialogLook::Shown(m_info.*field));
    for (const auto& [check, field] : m_checks)
        check->setChecked(m_info.*field);
}

// Writes to m_info and not to the student's record; that step belongs to StoreAndAdvance or to the
// caller.
void CGBStudentInfoPane::Save()
{
    for (const auto& [edit, field] : m_lines)
        m_info.*field = edit->text();
    for (const auto& [edit, field] : m_texts)
        m_info.*field = InfoDialogLook::Stored(edit->toPlainText());
    for (const auto& [check, field] : m_checks)
        m_info.*field = check->isChecked();
}

void CGBStudentInfoPane::accept()
{
    // Saved before the dialog closes, so Info() already holds the typed values when the caller
    // looks at it.
    Save();
    QDialog::accept();
}

// Goes through accept so that the typed values are saved before the caller prints.
void CGBStudentInfoPane::OnPrint()
{
    m_printRequested = true;
    accept();
}

void CGBStudentInfoPane::OnNextStudent()
{
    Save();
    // With no record at the current row the typed values stay in m_info and the dialog does not
    // move.
    if (CGBStudentRecord* record = RecordAt(m_doc, m_doc.m_currentStudent))
        StoreAndAdvance(*record);
}

// Stores this student, then steps on. With 3 students and row 2 current, the row becomes 3, which
// has no record, so a new student is offered. If none is added, the row goes back to 2 and the
// dialog keeps showing the same student, whose values are stored by then.
void CGBStudentInfoPane::StoreAndAdvance(CGBStudentRecord& record)
{
    // Must come before m_info is replaced below, or the typed values would be lost.
    m_info.StoreInto(record);
    ++m_doc.m_currentStudent;
    if (!RecordAt(m_doc, m_doc.m_currentStudent) && !AddStudentAtEnd()) {
        --m_doc.m_currentStudent;
        return;
    }
    ShowRowInGrid(m_doc.m_currentStudent);
    // From here Info() describes the student at the new m_currentStudent, so a caller storing it
    // after the dialog closes has to use that row and not the one it opened with.
    m_info = StudentInfo::From(*RecordAt(m_doc, m_doc.m_currentStudent));
    Load();
    m_name->setFocus();
}

// Has two outcomes at the end of the roster. While newClassStarted is set it only informs, hides
// the Next button and returns false. Otherwise it asks, and on Yes inserts a student and lets the
// teacher fill it in before returning true.
bool CGBStudentInfoPane::AddStudentAtEnd()
{
    Prompt* prompt = AppState::Global().prompt;
    if (AppState::Global().newClassStarted) {
        if (prompt)
            prompt->Inform(ProgramName::kTitle, kBottomOfNewClass, Prompt::Icon::Warning);
        m_next->hide();
        return false;
    }
    // Without a prompt nobody can answer, which counts as No.
    if (!prompt || prompt->Ask(ProgramName::kTitle, kBottomAddAnother, Prompt::Icon::Question, Prompt::Buttons::YesNo) != Prompt::Answer::Yes)
        return false;
    // The roster's size is the row just past the last student: with 3 students the new one goes in
    // at row 3. The record is looked up again after the insertion, since the code below needs it
    // to exist.
    const int row = int(m_doc.m_students.size());
    if (!RosterEditor(m_doc).InsertStudents(row, 1, *m_doc.SubjectInFront()) || !RecordAt(m_doc, row))
        return false;
    if (m_frame)
        m_frame->ShowCategory(m_doc.m_currentCategory);
    CGBStudentRecord& added = *RecordAt(m_doc, row);
    CGBStudentInfoPane dialog(m_doc, StudentInfo::From(added), false, m_frame);
    DialogRunner::Exec(dialog);
    // Stored whichever way the inner dialog was closed. After its close box, Info() still holds
    // the values loaded at the start, so what was typed is not taken over.
    dialog.Info().StoreInto(added);
    return true;
}

// Marks the student's row in the class window, and does nothing when there is no window or it
// shows the classroom view.
void CGBStudentInfoPane::ShowRowInGrid(int row)
{
    if (!m_frame || m_frame->CurrentView() == VIEW_CLASSROOM)
        return;
    m_frame->MarkStudentRow(row);
}
