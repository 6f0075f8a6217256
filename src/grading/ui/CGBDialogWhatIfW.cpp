/*
 * Adds one radio button per category to the base dialog's body layout; a button's place in m_rows
 * gives its category.
 */
#include "grading/ui/CGBDialogWhatIfW.h"

#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBSubject.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Rows shown before the list scrolls.
constexpr int kVisibleRows = 8;

} // namespace

CGBDialogWhatIfW::CGBDialogWhatIfW(CGDoc& doc, QWidget* parent)
    : CGBDialogWhatIfU(doc, parent)
{
    Body()->addWidget(new QLabel(QStringLiteral("Select an Assignment Category."), this));
    const CGBSubject* subject = doc.SubjectInFront();
    // No rows means ChosenCategory returns 0, which the weighted question refuses.
    if (!HasStudent() || !subject)
        return;
    auto* rows = new QWidget;
    auto* grid = new QGridLayout(rows);
    auto* group = new QButtonGroup(this);
    // Index 0 is skipped because categories count from 1; a null category still gets a row,
    // keeping the numbering whole.
    for (int k = 1; k < int(subject->m_categories.size()); ++k) {
        const CGBCategory* category = subject->Category(k);
        auto* radio = new QRadioButton;
        radio->setObjectName(QString::number(IDC_ROW_FIRST + k - 1));
        group->addButton(radio);
        grid->addWidget(new QLabel(category ? category->m_name : QString()), k - 1, 0);
        grid->addWidget(radio, k - 1, 1);
        m_rows.push_back(radio);
    }
    grid->setColumnStretch(2, 1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(rows);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    const int shown = std::min<int>(int(m_rows.size()), kVisibleRows);
    // Average row height times rows shown: 20 rows of 400 pixels in all give 8 * 400 / 20 = 160.
    // The max avoids dividing by zero.
    scroll->setMinimumHeight(shown * rows->sizeHint().height() / std::max<int>(1, int(m_rows.size())));
    Body()->addWidget(scroll, 1);
}

int CGBDialogWhatIfW::ChosenCategory() const
{
    // Row 0 is category 1, so a check in the third row returns 3.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i]->isChecked())
            return int(i) + 1;
    }
    return 0;
}
