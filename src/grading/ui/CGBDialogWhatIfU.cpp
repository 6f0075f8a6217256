/*
 * Shows the form for a What If? question and writes the answer into its result label. The
 * constructor builds the widgets, leaving an empty layout between inputs and result for a
 * subclass; OnCalculate then gathers the texts and the virtual category and weighting choices into
 * a WhatIfQuestion. The dialog stays open after each calculation, so several questions can be
 * tried in turn.
 */
#include "grading/ui/CGBDialogWhatIfU.h"

#include "document/CGDoc.h"
#include "grading/WhatIfQuestion.h"
#include "model/CGBStudentRecord.h"
#include "platform/AppState.h"
#include "platform/Prompt.h"
#include "shell/ShellTexts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit* NumberEdit(int id, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::number(id));
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    return edit;
}

} // namespace

CGBDialogWhatIfU::CGBDialogWhatIfU(CGDoc& doc, QWidget* parent)
    : QDialog(parent)
    , m_doc(doc)
    , m_points(NumberEdit(IDC_WHATIF_POINTS, this))
    , m_target(NumberEdit(IDC_WHATIF_TARGET, this))
    , m_result(new QLabel(this))
    , m_body(new QVBoxLayout)
{
    setWindowTitle(QStringLiteral("What If?"));
    auto* student = new QLabel(this);
    student->setObjectName(QString::number(IDC_WHATIF_STUDENT));
    // Without a current student the name stays blank.
    if (HasStudent())
        student->setText(doc.m_students[std::size_t(doc.m_currentStudent)]->NameUnmarked());
    m_result->setObjectName(QString::number(IDC_WHATIF_RESULT));
    m_result->setWordWrap(true);
    // Room for two lines is kept from the start, so the wrapped sentence has space when it
    // appears.
    m_result->setMinimumHeight(2 * m_result->fontMetrics().lineSpacing());

    auto* inputs = new QFormLayout;
    inputs->addRow(QStringLiteral("Student Name:"), student);
    inputs->addRow(new QLabel(QStringLiteral("Enter the total point value of the next assignment"), this), m_points);
    inputs->addRow(new QLabel(QStringLiteral("Enter the overall % average you want to acheive."), this), m_target);

    auto* calculate = new QPushButton(QStringLiteral("Calculate"), this);
    calculate->setObjectName(QString::number(IDC_WHATIF_CALCULATE));
    // Enter in a box triggers Calculate; DONE gives up autoDefault below so that it does not take
    // over Enter when focused.
    calculate->setDefault(true);
    connect(calculate, &QPushButton::clicked, this, &CGBDialogWhatIfU::OnCalculate);
    auto* buttons = new QDialogButtonBox(this);
    // ActionRole does not emit accepted, so calculating leaves the dialog open.
    buttons->addButton(calculate, QDialogButtonBox::ActionRole);
    QPushButton* done = buttons->addButton(QStringLiteral("DONE"), QDialogButtonBox::AcceptRole);
    done->setObjectName(QStringLiteral("1"));
    done->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addLayout(m_body);
    layout->addWidget(m_result);
    layout->addWidget(buttons);
    setMinimumWidth(sizeHint().width() * 5 / 4);
    m_points->setFocus();
}

// The index is tested before the slot is read, and an empty slot counts as no student.
bool CGBDialogWhatIfU::HasStudent() const
{
    return m_doc.m_currentStudent >= 0 && std::size_t(m_doc.m_currentStudent) < m_doc.m_students.size()
        && m_doc.m_students[std::size_t(m_doc.m_currentStudent)];
}

void CGBDialogWhatIfU::OnCalculate()
{
    const WhatIfQuestion question{m_points->text(), m_target->text(), ChosenCategory()};
    // Needs a subject in front, since it is passed by reference.
    const WhatIfQuestion::Answer answer
        = question.Calculate(m_doc, *m_doc.SubjectInFront(), m_doc.Program(), Weighted());
    if (!answer.refusal.isEmpty()) {
        if (Prompt* prompt = AppState::Global().prompt)
            prompt->Inform(ShellTexts::kApplicationTitle, answer.refusal, Prompt::Icon::Warning);
        // The label keeps the sentence of the last answered question.
        return;
    }
    m_result->setText(answer.sentence);
}
