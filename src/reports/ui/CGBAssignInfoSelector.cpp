/*
 * Shows one check box per report item and converts between their states and a set of bit flags.
 * The constructor builds the boxes from a table and remembers each with its flag; Items() reads
 * the same pairs back, so a new item needs just a table row.
 */
#include "reports/ui/CGBAssignInfoSelector.h"

#include "reports/AssignmentInfoReport.h"
#include "widgets/DialogButtons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The id becomes the check box's object name, the text its label, and the item is the flag it
// stands for.
struct InfoSelectorCheck {
    int id;
    const char* text;
    unsigned item;
};

// Top to bottom as the dialog shows them.
const InfoSelectorCheck kInfoSelectorChecks[] = {
    {1160, "Assignment ID", AssignmentInfoReport::kId},
    {1207, "Assignment Name (FullDescription)", AssignmentInfoReport::kName},
    {1208, "AssignmentDate", AssignmentInfoReport::kDate},
    {1212, "Maximum Points", AssignmentInfoReport::kMaxPoints},
    {1209, "Statistics (max, min, average, standard deviation)", AssignmentInfoReport::kStatistics},
    {1210, "Weight", AssignmentInfoReport::kWeight},
    {1211, "Other Information (narrative comments)", AssignmentInfoReport::kOtherInfo},
};

} // namespace

CGBAssignInfoSelector::CGBAssignInfoSelector(unsigned items, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Select Assignment Information"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Select the information you want to appear."), this));
    for (const InfoSelectorCheck& entry : kInfoSelectorChecks) {
        auto* check = new QCheckBox(QString::fromLatin1(entry.text), this);
        check->setObjectName(QString::number(entry.id));
        check->setChecked((items & entry.item) != 0);
        layout->addWidget(check);
        // The dialog owns the box as its parent; the pair merely points to it.
        m_checks.emplace_back(check, entry.item);
    }
    layout->addWidget(DialogButtons::OkCancel(this));
}

// Starts from zero, so a bit passed to the constructor that has no check box is not returned.
unsigned CGBAssignInfoSelector::Items() const
{
    unsigned items = 0;
    for (const auto& [check, item] : m_checks) {
        if (check->isChecked())
            items |= item;
    }
    return items;
}
