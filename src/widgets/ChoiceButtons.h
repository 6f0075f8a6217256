#pragma once

#include <QStringList>

#include <vector>

class QButtonGroup;
class QVBoxLayout;
class QWidget;

// A column of radio buttons named by their control ids, the first one checked; the checked
// button's place is the choice.
class ChoiceButtons
{
public:
    ChoiceButtons(QWidget* parent, QVBoxLayout* layout, const QStringList& texts, const QList<int>& ids);

    int Choice() const;
    // Disables the buttons not offered and checks the first one offered.
    void Offer(const std::vector<bool>& offered);

private:
    QButtonGroup* m_group;
};
