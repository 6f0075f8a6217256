/*
 * Builds the referral dialog from a ReferralForm and turns its widgets back into one. The
 * constructor creates the edits and checks and records them in m_lines and m_includes, and Form()
 * walks those two lists, so a field placed through the constructor's helpers is read back without
 * further code. The address and infractions boxes are multi-line and are read on their own.
 * Nothing here stores into a student: the caller takes Form() after the dialog is accepted.
 */
#include "discipline/ui/CGBDiscipline.h"

#include "discipline/DisciplineReferral.h"
#include "reports/ui/CGBReportKindPane.h"
#include "reports/ui/ReportPrinter.h"
#include "shell/ClassWindow.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kIncludeText = QStringLiteral("Include in printout");

// The stored text has carriage return + line feed between lines; the box shows line feeds.
QString ReferralBoxText(const QString& stored)
{
    QString text = stored;
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The way back from ReferralBoxText: the box hands out line feeds alone, so "a\nb" becomes
// "a\r\nb", the line form that ReferralForm keeps.
QString ReferralStoredText(const QPlainTextEdit& box)
{
    return box.toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

} // namespace

CGBDiscipline::CGBDiscipline(const ReferralForm& form, ClassWindow& frame)
    : QDialog(&frame)
    , m_frame(frame)
{
    setWindowTitle(QStringLiteral("Discipline Referral"));
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QGridLayout;
    layout->addLayout(fields);

    // One field: its label above its edit, the include check beside the edit.
    const auto place = [&](QWidget* edit, const char* label, int id, ReferralForm::Field field, int checkId, int row,
                           int column) {
        edit->setObjectName(QString::number(id));
        // Each place in the form takes two grid rows and two grid columns. "EMail Address #2" at
        // row 3, column 1 has its label in cell (6, 2), its edit in (7, 2) and its check in (7,
        // 3).
        fields->addWidget(new QLabel(QString::fromLatin1(label), this), 2 * row, 2 * column);
        // A one-line field keeps to the top of a row that the address makes taller.
        fields->addWidget(edit, 2 * row + 1, 2 * column, qobject_cast<QLineEdit*>(edit) ? Qt::AlignTop : Qt::Alignment());
        auto* check = new QCheckBox(kIncludeText, this);
        check->setObjectName(QString::number(checkId));
        check->setChecked(form.Includes(field));
        fields->addWidget(check, 2 * row + 1, 2 * column + 1, Qt::AlignTop);
        m_includes.push_back({check, field});
    };
    // The pointer to member serves both ways: it picks the text shown here, and Form() writes the
    // edited text back through it.
    const auto line = [&](QString ReferralForm::*text, const char* label, int id, ReferralForm::Field field,
                          int checkId, int row, int column) {
        auto* edit = new QLineEdit(form.*text, this);
        m_lines.push_back({edit, text});
        place(edit, label, id, field, checkId, row, column);
    };
    line(&ReferralForm::name, "Student Name (Last, First)", 1007, ReferralForm::kName, 1119, 0, 0);
    line(&ReferralForm::idNumber, "ID Number", 1030, ReferralForm::kIdNumber, 1120, 1, 0);
    line(&ReferralForm::parentName, "Parent Name", 1102, ReferralForm::kParentName, 1158, 2, 0);
    m_address = new QPlainTextEdit(ReferralBoxText(form.address), this);
    m_address->setMaximumHeight(80);
    // The address goes through place but not through line, so it has an entry in m_includes and
    // none in m_lines; Form() must read m_address itself.
    place(m_address, "Address", 1099, ReferralForm::kAddress, 1159, 3, 0);
    line(&ReferralForm::phone, "Telephone Number", 1029, ReferralForm::kTelephone, 1121, 0, 1);
    line(&ReferralForm::yearInSchool, "Year in School", 1031, ReferralForm::kYearInSchool, 1122, 1, 1);
    line(&ReferralForm::email, "EMail Address", 1032, ReferralForm::kEmail, 1123, 2, 1);
    line(&ReferralForm::email2, "EMail Address #2", 1033, ReferralForm::kEmail2, 1124, 3, 1);

    // The infractions have no include check, and no Field bit stands for them.
    layout->addWidget(new QLabel(QStringLiteral("Infractions"), this));
    m_infractions = new QPlainTextEdit(ReferralBoxText(form.infractions), this);
    m_infractions->setObjectName(QStringLiteral("1008"));
    m_infractions->setMinimumHeight(200);
    layout->addWidget(m_infractions, 1);

    auto* buttons = new QDialogButtonBox(this);
    // With ActionRole a click emits neither accepted nor rejected, so printing leaves the dialog
    // open.
    auto* print = buttons->addButton(QStringLiteral("Print"), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("1232"));
    // Without auto-default, neither this button nor "Save and Close" takes over as the default
    // button when it gets the focus.
    print->setAutoDefault(false);
    auto* save = buttons->addButton(QStringLiteral("Save and Close"), QDialogButtonBox::AcceptRole);
    save->setObjectName(QStringLiteral("1"));
    save->setAutoDefault(false);
    auto* close = buttons->addButton(QStringLiteral("Close Widthout Saving Changes"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("2"));
    close->setDefault(true);
    connect(print, &QPushButton::clicked, this, &CGBDiscipline::PrintForm);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

ReferralForm CGBDiscipline::Form() const
{
    ReferralForm form;
    for (const LineField& field : m_lines)
        form.*field.text = field.edit->text();
    form.address = ReferralStoredText(*m_address);
    form.infractions = ReferralStoredText(*m_infractions);
    // A new form starts with every field included, so the bits are cleared before the checked ones
    // are gathered. With just the name and the telephone checked the result is 1 | 16 = 17.
    form.includes = 0;
    for (const IncludeCheck& include : m_includes) {
        if (include.check->isChecked())
            form.includes |= include.field;
    }
    return form;
}

void CGBDiscipline::PrintForm()
{
    // The layout is measured with the same font that is passed to the printer, so line breaks and
    // positions match the printout. Form() supplies the texts as they stand in the widgets, saved
    // or not.
    const ReportFont font = CGBReportKindPane::FontFor(DisciplineReferral::Kind());
    const ReportLayout layout = DisciplineReferral::Layout(Form(), FontMeasurer(font.font));
    ReportPrinter::Print(m_frame.Printer(), layout, font, {.parent = this});
}
