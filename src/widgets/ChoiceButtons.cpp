/*
 * Creates one radio button per text, its group id being its place in the list, so the checked id
 * is directly the choice.
 */
#include "widgets/ChoiceButtons.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

ChoiceButtons::ChoiceButtons(
    QWidget* parent, QVBoxLayout* layout, const QStringList& texts, const QList<int>& ids)
    : m_group(new QButtonGroup(parent))
{
    for (int i = 0; i < texts.size(); ++i) {
        auto* button = new QRadioButton(texts[i], parent);
        button->setObjectName(QString::number(ids.value(i)));
        button->setChecked(i == 0);
        m_group->addButton(button, i);
        layout->addWidget(button);
    }
}

int ChoiceButtons::Choice() const
{
    // The group reports -1 when no button is checked; that counts as the first choice.
    return m_group->checkedId() < 0 ? 0 : m_group->checkedId();
}

void ChoiceButtons::Offer(const std::vector<bool>& offered)
{
    bool checked = false;
    for (QAbstractButton* button : m_group->buttons()) {
        const std::size_t place = std::size_t(m_group->id(button));
        // Places past the end of the list count as not offered. With {false, true} and three
        // buttons, only the second is enabled and checked.
        const bool on = place < offered.size() && offered[place];
        button->setEnabled(on);
        if (on && !checked) {
            button->setChecked(true);
            checked = true;
        }
    }
}
