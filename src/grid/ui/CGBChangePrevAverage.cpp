/*
 * Prompts for a new average, starting from the one passed in, and returns the box's text unparsed,
 * so an emptied box gives an empty string.
 */
#include "grid/ui/CGBChangePrevAverage.h"

#include "widgets/DialogButtons.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int kAverageId = 1119;

} // namespace

CGBChangePrevAverage::CGBChangePrevAverage(const QString& average, QWidget* parent)
    : QDialog(parent)
    , m_edit(new QLineEdit(average))
{
    setWindowTitle(QStringLiteral("Change Previous Average"));
    m_edit->setObjectName(QString::number(kAverageId));
    auto* text = new QLabel(QStringLiteral("Change average carried forward from previous grading period."));
    text->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    // The layout makes the dialog the parent of the box, which then deletes it.
    layout->addWidget(m_edit);
    layout->addWidget(DialogButtons::OkCancel(this));
    m_edit->setFocus();
    // With everything selected, the first character typed replaces the old average.
    m_edit->selectAll();
}

QString CGBChangePrevAverage::Average() const
{
    return m_edit->text();
}
