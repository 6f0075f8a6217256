/*
 * Builds one dialog in three variants: a static method fills a Design, the constructor lays out a
 * grid from it and the student rows, and the caller reads the choices back after the dialog has
 * run. Student i keeps its index in the check boxes, the addresses and the object names, so
 * results are matched to the input by position. The widgets belong to the dialog through their Qt
 * parents, and the vectors hold plain pointers to them.
 */
#include "net/mail/ui/MailStudentsDialog.h"

#include "platform/ProgramName.h"
#include "widgets/ChoiceButtons.h"
#include "widgets/DialogForm.h"
#include "widgets/LongText.h"
#include "widgets/PlainText.h"
#include "widgets/ScrollingRows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QString kRemoveChecks = QStringLiteral("Remove Checks");
const QString kCheckAll = QStringLiteral("Check All");

} // namespace

MailStudentsDialog::Design MailStudentsDialog::ClassDesign()
{
    Design design;
    design.title = QStringLiteral("E-Mail Class");
    design.intro = QStringLiteral("The students listed below have e-mail addresses. To add or change an address, use the "
                                  "\"Student Info\" button.");
    design.addressHeading = QStringLiteral("E-Mail Address");
    design.checkHeading = QStringLiteral("Send.");
    design.okText = QStringLiteral("Send");
    return design;
}

MailStudentsDialog::Design MailStudentsDialog::ReportsDesign(const QStringList& reports)
{
    Design design;
    design.title = QStringLiteral("Email Student Reports");
    design.intro = QStringLiteral("Email the following report.");
    design.addressHeading = QStringLiteral("Student Email");
    design.checkHeading = QStringLiteral("Email Report");
    // The default id, 1126, is also that of the second report button (1125 + 1), so the design
    // that has reports gives its toggle button another.
    design.toggleId = 1142;
    design.reports = reports;
    return design;
}

MailStudentsDialog::Design MailStudentsDialog::RecipientsDesign(const QString& heading)
{
    Design design;
    design.title = ProgramName::kTitle;
    design.intro = heading;
    design.addressHeading = QStringLiteral("Student Email or ID Number");
    design.checkHeading = QStringLiteral("Upload");
    design.editable = true;
    return design;
}

MailStudentsDialog::MailStudentsDialog(const Design& design, const std::vector<MailSteps::StudentRow>& rows,
    QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(design.title);
    DialogForm form(this);
    form.Text(design.intro);
    if (!design.reports.isEmpty()) {
        QList<int> ids;
        for (int i = 0; i < design.reports.size(); ++i)
            ids << 1125 + i;
        m_reports = std::make_unique<ChoiceButtons>(this, form.Layout(), design.reports, ids);
    }
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setColumnMinimumWidth(0, 180);
    grid->setColumnMinimumWidth(1, 220);
    grid->addWidget(PlainText::Heading(QStringLiteral("Student"), page), 0, 0);
    grid->addWidget(PlainText::Heading(design.addressHeading, page), 0, 1);
    auto* checkHeading = PlainText::Heading(design.checkHeading, page);
    checkHeading->setObjectName(QStringLiteral("1123"));
    grid->addWidget(checkHeading, 0, 2);
    // Grid row 0 holds the headings, so student 0 goes to grid row 1, with its box named 5000 and
    // its edit, if editable, 6000.
    for (int row = 0; row < int(rows.size()); ++row) {
        grid->addWidget(LongText::Line(rows[std::size_t(row)].name, page), row + 1, 0);
        if (design.editable) {
            auto* edit = new QLineEdit(rows[std::size_t(row)].address, page);
            edit->setObjectName(QString::number(6000 + row));
            m_addresses.push_back(edit);
            grid->addWidget(edit, row + 1, 1);
        } else {
            grid->addWidget(LongText::Line(rows[std::size_t(row)].address, page), row + 1, 1);
            m_shown << rows[std::size_t(row)].address;
        }
        auto* check = new QCheckBox(page);
        check->setObjectName(QString::number(5000 + row));
        check->setChecked(rows[std::size_t(row)].checked);
        m_checks.push_back(check);
        grid->addWidget(check, row + 1, 2, Qt::AlignHCenter);
    }
    // The empty row below the last student takes the spare height: 3 students use rows 1 to 3 and
    // row 4 stretches, which keeps the others together at the top.
    grid->setRowStretch(int(rows.size()) + 1, 1);
    QScrollArea* area = ScrollingRows::Make(this, page);
    ScrollingRows::Fit(*area, int(rows.size()));
    form.Layout()->addWidget(area, 1);
    m_toggle = new QPushButton(kRemoveChecks, this);
    m_toggle->setObjectName(QString::number(design.toggleId));
    // A push button in a dialog is auto-default otherwise, and Enter in an address edit could then
    // press it and change the ticks.
    m_toggle->setAutoDefault(false);
    connect(m_toggle, &QPushButton::clicked, this, &MailStudentsDialog::Toggle);
    form.Layout()->addWidget(m_toggle, 0, Qt::AlignLeft);
    form.Finish();
    if (auto* ok = findChild<QPushButton*>(QStringLiteral("1")))
        ok->setText(design.okText);
}

// Defined here, where ChoiceButtons is a complete type, because the unique_ptr must be able to
// delete it.
MailStudentsDialog::~MailStudentsDialog() = default;

void MailStudentsDialog::Toggle()
{
    // The flag starts true and follows the button, not the boxes: the first click clears them all
    // and the second ticks them all, whatever was changed by hand in between.
    m_checksOn = !m_checksOn;
    for (QCheckBox* check : m_checks)
        check->setChecked(m_checksOn);
    m_toggle->setText(m_checksOn ? kRemoveChecks : kCheckAll);
}

std::vector<bool> MailStudentsDialog::Checked() const
{
    std::vector<bool> checked;
    for (const QCheckBox* check : m_checks)
        checked.push_back(check->isChecked());
    return checked;
}

QStringList MailStudentsDialog::Addresses() const
{
    // No line edits means a read-only design, or an editable one without rows, for which m_shown
    // is empty as well.
    if (m_addresses.empty())
        return m_shown;
    QStringList addresses;
    for (const QLineEdit* edit : m_addresses)
        addresses << edit->text();
    return addresses;
}

int MailStudentsDialog::Report() const
{
    return m_reports ? m_reports->Choice() : 0;
}
