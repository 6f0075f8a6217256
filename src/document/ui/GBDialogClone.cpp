/*
 * Builds the dialog that asks what a new grading period takes over, and reads the answer back from
 * its widgets. The check box is independent of the exclusive radio group, so names can go with at
 * most one of the other three. The control ids serve twice, as object names and as button ids in
 * the group, which is how Choice tells the radio buttons apart.
 */
#include "document/ui/GBDialogClone.h"

#include "widgets/DialogButtons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The radio buttons, each with its control id.
enum Carry { kAverages = 1033, kTotals = 1032, kAssignments = 1034 };

} // namespace

GBDialogClone::GBDialogClone(QWidget* parent)
    : QDialog(parent)
    , m_names(new QCheckBox(QStringLiteral("Student Names"), this))
    , m_carry(new QButtonGroup(this))
{
    setWindowTitle(QStringLiteral("Begin New Grading Period"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(QStringLiteral("Begin a new grading period carrying forward students, grade totals, or grade "
                                           "averages. If averages are carried forward, two or more periods can be "
                                           "wieghted and averaged together."),
        this);
    text->setWordWrap(true);
    // Wrapped text could otherwise shrink to a narrow column; 48 average characters scale with the
    // font.
    text->setMinimumWidth(text->fontMetrics().averageCharWidth() * 48);
    layout->addWidget(text);
    m_names->setObjectName(QStringLiteral("1031"));
    layout->addWidget(m_names);
    const std::pair<Carry, const char*> radios[] = {
        {kAverages, "Grade Averages"}, {kTotals, "Grade Totals"}, {kAssignments, "Assignments"}};
    for (const auto& [id, caption] : radios) {
        auto* radio = new QRadioButton(QString::fromLatin1(caption), this);
        radio->setObjectName(QString::number(id));
        m_carry->addButton(radio, id);
        layout->addWidget(radio);
    }
    auto* buttons = DialogButtons::OkCancel(this);
    layout->addWidget(buttons);
}

BlankCopyChoice GBDialogClone::Choice() const
{
    // The id is -1 while no radio button is chosen; it matches none of the three, so their flags
    // all stay false.
    const int carry = m_carry->checkedId();
    return {.names = m_names->isChecked(),
        .totals = carry == kTotals,
        .averages = carry == kAverages,
        .assignments = carry == kAssignments};
}
