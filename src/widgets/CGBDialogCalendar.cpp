/*
 * Shows a month calendar over OK and Cancel and records a day only on a selection or click, so an
 * untouched calendar leaves the pick empty.
 */
#include "widgets/CGBDialogCalendar.h"

#include "widgets/DialogButtons.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace {

const QDate kFirstDate(1900, 1, 1);

} // namespace

CGBDialogCalendar::CGBDialogCalendar(QWidget* parent)
    : QDialog(parent)
    , m_calendar(new QCalendarWidget(this))
{
    setObjectName(QStringLiteral("319"));
    m_calendar->setObjectName(QStringLiteral("1127"));
    m_calendar->setMinimumDate(kFirstDate);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, [this] { m_picked = m_calendar->selectedDate(); });
    // Clicking the day already selected, such as the initial one, changes no selection; this
    // signal still records it.
    connect(m_calendar, &QCalendarWidget::clicked, this, [this](QDate date) { m_picked = date; });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_calendar);
    layout->addWidget(DialogButtons::OkCancel(this));
}
