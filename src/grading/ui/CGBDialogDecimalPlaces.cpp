/*
 * Asks for a number of decimal places in one small box and closes on OK only when it holds a whole
 * number from 0 to 2.
 */
#include "grading/ui/CGBDialogDecimalPlaces.h"

#include "grading/ui/IntegerField.h"
#include "widgets/DialogButtons.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int kPlacesId = 1028;
constexpr int kMostPlaces = 2;

} // namespace

CGBDialogDecimalPlaces::CGBDialogDecimalPlaces(int places, QWidget* parent)
    : QDialog(parent)
    , m_edit(new QLineEdit(QString::number(places)))
    , m_places(places)
{
    setWindowTitle(QStringLiteral("Dialog"));
    m_edit->setObjectName(QString::number(kPlacesId));
    m_edit->setFixedWidth(m_edit->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Do you want to display\n0, 1, or 2 decimal places?")), 1);
    row->addWidget(m_edit, 0, Qt::AlignVCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(DialogButtons::OkCancel(this));
    m_edit->setFocus();
    m_edit->selectAll();
}

void CGBDialogDecimalPlaces::accept()
{
    // No value means the box was not accepted: returning before QDialog::accept keeps the dialog
    // open with Places unchanged.
    const std::optional<int> places = IntegerField::Read(*m_edit, 0, kMostPlaces);
    if (!places)
        return;
    // Stored only here, so after Cancel Places still gives the number the dialog opened with.
    m_places = *places;
    QDialog::accept();
}
