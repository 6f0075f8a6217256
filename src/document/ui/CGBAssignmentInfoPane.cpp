/*
 * Builds the assignment dialog from a copy of the values and writes the edits back into that copy.
 * Each editable widget is paired with the AssignmentInfo member it shows, single lines in m_lines
 * and longer texts in m_texts, and accept stores by walking both lists. A field created through
 * Edit is therefore saved without further code, while the statistics are plain labels and are not
 * read back. Until accept runs, m_info keeps the values handed in.
 */
#include "document/ui/CGBAssignmentInfoPane.h"

#include "document/ui/InfoDialogLook.h"
#include "resources/CommandIds.h"
#include "shell/ClassWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// An id of 0 leaves the label without an object name, for captions that nothing needs to look up.
QLabel* Label(const QString& text, int id, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    if (id != 0)
        label->setObjectName(QString::number(id));
    return label;
}

// A statistic of the column, shown only.
struct Statistic {
    const char* label;
    int id;
    QString AssignmentInfo::*value;
};

// The order here is the order from left to right in the dialog.
const Statistic kStatistics[] = {
    {"Ave", 1016, &AssignmentInfo::average},
    {"High", 1014, &AssignmentInfo::high},
    {"Low", 1015, &AssignmentInfo::low},
    {"S.D.", 1017, &AssignmentInfo::stdDeviation},
};

} // namespace

CGBAssignmentInfoPane::CGBAssignmentInfoPane(const AssignmentInfo& info, bool standardsBased, ClassWindow* frame)
    : QDialog(frame)
    , m_frame(frame)
    , m_info(info)
{
    setWindowTitle(QStringLiteral("Assignment Information"));
    InfoDialogLook::Apply(*this);
    auto* grid = new QGridLayout(this);

    grid->addWidget(Label(QStringLiteral("Full Description"), 0, this), 0, 0);
    grid->addWidget(Edit(1008, 30, &AssignmentInfo::description), 0, 1, 1, 5);
    grid->addWidget(Label(QStringLiteral("Date"), 0, this), 1, 0);
    grid->addWidget(Edit(1010, 30, &AssignmentInfo::date), 1, 1, 1, 5);
    grid->addWidget(Label(QStringLiteral("ID"), 0, this), 2, 0);
    grid->addWidget(Edit(1012, 10, &AssignmentInfo::id), 2, 1);
    QLabel* maxLabel = Label(QStringLiteral("Max"), 1149, this);
    QLineEdit* max = Edit(1018, 10, &AssignmentInfo::maxPoints);
    grid->addWidget(maxLabel, 2, 2);
    grid->addWidget(max, 2, 3);
    grid->addWidget(Label(QStringLiteral("Weight"), 0, this), 2, 4);
    grid->addWidget(Edit(1050, 4, &AssignmentInfo::weight), 2, 5);
    // A hidden edit is still listed in m_lines, so accept stores its text like that of the others.
    maxLabel->setVisible(!standardsBased);
    max->setVisible(!standardsBased);

    auto* statisticsRow = new QHBoxLayout;
    for (const Statistic& statistic : kStatistics) {
        statisticsRow->addWidget(Label(QLatin1String(statistic.label), 0, this));
        QLabel* value = Label(info.*statistic.value, statistic.id, this);
        // Room for a value such as "0000.0" is kept even when the statistic is short or empty.
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("0000.0")));
        statisticsRow->addWidget(value);
    }
    statisticsRow->addStretch(1);
    grid->addLayout(statisticsRow, 3, 0, 1, 6);

    QPlainTextEdit* privateInfo = InfoDialogLook::TextEdit(1009, this);
    QPlainTextEdit* other = InfoDialogLook::TextEdit(1137, this);
    m_texts = {{privateInfo, &AssignmentInfo::privateInfo}, {other, &AssignmentInfo::reportText}};
    // Shown converts the text for the edit and Stored converts it back in accept; the two must be
    // used as a pair.
    for (const auto& [edit, field] : m_texts)
        edit->setPlainText(InfoDialogLook::Shown(info.*field));
    grid->addWidget(Label(QStringLiteral("Private Information"), 0, this), 4, 0, 1, 6);
    grid->addWidget(privateInfo, 5, 0, 1, 6);
    grid->addWidget(Label(QStringLiteral("Other Information to Appear on Assignment Reports"), 0, this), 6, 0, 1, 6);
    grid->addWidget(other, 7, 0, 1, 6);

    auto* print = new QPushButton(QStringLiteral("Print"), this);
    print->setObjectName(QString::number(ID_PRINT_ASSIGNMENT_INFORMATION));
    // A push button in a dialog is an auto-default by default and would take over Enter when
    // focused; this keeps Enter from printing.
    print->setAutoDefault(false);
    // Decided once, when the dialog is built; without a frame the button is disabled.
    print->setEnabled(frame && frame->CanRoute(ID_PRINT_ASSIGNMENT_INFORMATION));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("1"));
    close->setDefault(true);
    connect(print, &QPushButton::clicked, this, &CGBAssignmentInfoPane::OnPrint);
    connect(close, &QPushButton::clicked, this, &CGBAssignmentInfoPane::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(print);
    buttons->addWidget(close);
    grid->addLayout(buttons, 8, 0, 1, 6);
}

// Reads m_info, so the constructor must have filled it before the first call.
QLineEdit* CGBAssignmentInfoPane::Edit(int id, int limit, QString AssignmentInfo::*field)
{
    QLineEdit* edit = InfoDialogLook::LineEdit(id, limit, this);
    edit->setText(m_info.*field);
    m_lines.emplace_back(edit, field);
    return edit;
}

void CGBAssignmentInfoPane::accept()
{
    // Both lists are stored before QDialog::accept closes the dialog, so Info() is complete once
    // the caller goes on.
    for (const auto& [edit, field] : m_lines)
        m_info.*field = edit->text();
    for (const auto& [edit, field] : m_texts)
        m_info.*field = InfoDialogLook::Stored(edit->toPlainText());
    QDialog::accept();
}

void CGBAssignmentInfoPane::OnPrint()
{
    if (m_frame)
        m_frame->RouteCommand(ID_PRINT_ASSIGNMENT_INFORMATION);
}
