#include "reports/ui/CGBPrintCollatedReports.h"

#include "widgets/DialogButtons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

CGBPrintCollatedReports::CGBPrintCollatedReports(const std::vector<bool>& offered, QWidget* parent)
    : QDialog(parent)
{
    static const std::pair<int, const char*> kChecks[kReports] = {{1119, "Report Card 1"}, {1157, "Report Card 2"},
        {1158, "Student Report"}, {1159, "Parent Letter"}, {1121, "Missing Assignment Report"}};
    setWindowTitle(QStringLiteral("Print Collated Reports"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Collate and Print the Following Reports:"), this));
    for (int i = 0; i < kReports; ++i) {
        m_checks[std::size_t(i)] = new QCheckBox(QString::fromLatin1(kChecks[i].second), this);
        m_checks[std::size_t(i)]->setObjectName(QString::number(kChecks[i].first));
        m_checks[std::size_t(i)]->setVisible(offered.empty() || offered[std::size_t(i)]);
        layout->addWidget(m_checks[std::size_t(i)]);
    }
    auto* buttons = DialogButtons::OkCancel(this);
    layout->addWidget(buttons);
}

bool CGBPrintCollatedReports::Chosen(Report report) const
{
    const QCheckBox* check = m_checks[std::size_t(report)];
    return check->isChecked() && !check->isHidden();
}
