/*
 * Offers a check box for each report kind passed in and returns the kinds left checked. The kinds
 * are held as plain pointers and not owned, so they must outlive the dialog and whatever uses the
 * result of Chosen.
 */
#include "reports/ui/CGBPrintCollatedReports.h"

#include "reports/ReportKind.h"
#include "widgets/DialogButtons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

CGBPrintCollatedReports::CGBPrintCollatedReports(const std::vector<const ReportKind*>& offered, QWidget* parent)
    : QDialog(parent)
    , m_kinds(offered)
{
    setWindowTitle(QStringLiteral("Print Collated Reports"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Collate and Print the Following Reports:"), this));
    for (const ReportKind* kind : m_kinds) {
        auto* check = new QCheckBox(kind->collate.title, this);
        check->setObjectName(kind->name);
        layout->addWidget(check);
        // Pushed once per kind and in the same loop, so m_checks[i] belongs to m_kinds[i]; Chosen
        // relies on that pairing.
        m_checks.push_back(check);
    }
    auto* buttons = DialogButtons::OkCancel(this);
    layout->addWidget(buttons);
}

std::vector<const ReportKind*> CGBPrintCollatedReports::Chosen() const
{
    std::vector<const ReportKind*> chosen;
    for (std::size_t i = 0; i < m_kinds.size(); ++i) {
        if (m_checks[i]->isChecked())
            chosen.push_back(m_kinds[i]);
    }
    return chosen;
}
