/*
 * Makes one radio button per text and uses its index as its id in the button group, so the checked
 * id is the choice.
 */
#include "net/web/ui/WebChoiceButtons.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

WebChoiceButtons::WebChoiceButtons(
    QWidget* parent, QVBoxLayout* layout, const QStringList& texts, const QList<int>& ids)
    : m_group(new QButtonGroup(parent))
{
    for (int i = 0; i < texts.size(); ++i) {
        auto* button = new QRadioButton(texts[i], parent);
        // QList::value gives 0 for a missing id, so a short id list does not fail.
        button->setObjectName(QString::number(ids.value(i)));
        button->setChecked(i == 0);
        m_group->addButton(button, i);
        layout->addWidget(button);
    }
}

int WebChoiceButtons::Choice() const
{
    // The group reports -1 when no button is checked; that reads as the first place.
    return m_group->checkedId() < 0 ? 0 : m_group->checkedId();
}
