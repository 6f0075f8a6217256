#pragma once

#include <QStringList>

#include <memory>
#include <vector>

class QButtonGroup;
class QVBoxLayout;
class QWidget;

// A column of radio buttons named by their control ids, the first one checked; the checked
// button's place is the choice.
class WebChoiceButtons
{
public:
    WebChoiceButtons(QWidget* parent, QVBoxLayout* layout, const QStringList& texts, const QList<int>& ids);

    // The three pages of a message: Grades, Assignments, Attendance.
    static std::unique_ptr<WebChoiceButtons> MessagePages(QWidget* parent, QVBoxLayout* layout);

    int Choice() const;
    // Disables the buttons not offered and checks the first one offered.
    void Offer(const std::vector<bool>& offered);

private:
    QButtonGroup* m_group;
};
