#pragma once

#include <QStringList>

class QButtonGroup;
class QVBoxLayout;
class QWidget;

// A column of radio buttons named by their control ids, the first one checked; the checked
// button's place is the choice.
class WebChoiceButtons
{
public:
    WebChoiceButtons(QWidget* parent, QVBoxLayout* layout, const QStringList& texts, const QList<int>& ids);

    int Choice() const;

private:
    QButtonGroup* m_group;
};
