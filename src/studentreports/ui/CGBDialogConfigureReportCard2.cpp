/*
 * Builds a form from a ReportCard2Configuration and reads it back into a new one on request. The
 * constructor fills the text fields and check boxes through AddEdit and AddCheck, which also give
 * each its numeric object name; Configuration turns the widgets' present state into texts and 0 or
 * 1 flags. The configuration passed in is never written to, so a caller must ask for Configuration
 * to get the edits.
 */
#include "studentreports/ui/CGBDialogConfigureReportCard2.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

CGBDialogConfigureReportCard2::CGBDialogConfigureReportCard2(const ReportCard2Configuration& c, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Configue Report Card #2"));
    auto* left = new QFormLayout;
    // Qt's default Tab order follows creation, so Tab runs down the left column before it enters
    // the right one.
    m_schoolName = AddEdit(left, QStringLiteral("School Name"), 1028, c.schoolName);
    m_schoolAddress = AddEdit(left, QStringLiteral("Street Address"), 1030, c.schoolAddress);
    m_cityStateZip = AddEdit(left, QStringLiteral("City, State, Zip"), 1032, c.cityStateZip);
    m_schoolPhone = AddEdit(left, QStringLiteral("School Phone"), 1137, c.schoolPhone);
    m_gradingPeriod = AddEdit(left, QStringLiteral("Current Grading Period"), 1136, c.gradingPeriod);
    auto* right = new QFormLayout;
    m_principalName = AddEdit(right, QStringLiteral("Principal Name"), 1031, c.principalName);
    m_counselorName = AddEdit(right, QStringLiteral("Counselor Name"), 1138, c.counselorName);
    m_schoolYear = AddEdit(right, QStringLiteral("School Year"), 1029, c.schoolYear);
    m_topMargin = AddEdit(right, QStringLiteral("Top Margin (number of lines)"), 1139, c.topMargin);

    // Both radio buttons have this group box as parent, which makes them exclusive. Checking one
    // clears the other, so only m_trimester has to be kept to read the choice later.
    auto* year = new QGroupBox(QStringLiteral("Does your school use a semester or trimester system?"), this);
    auto* semester = new QRadioButton(QStringLiteral("Semester (Your report card will display four quarters and "
                                                     "average two quarters to create a semester grade)."),
        year);
    semester->setObjectName(QStringLiteral("1156"));
    m_trimester = new QRadioButton(
        QStringLiteral("Trimester (You will have the option of displaying an overall average)."), year);
    m_trimester->setObjectName(QStringLiteral("1155"));
    (c.trimesterChoice == 1 ? m_trimester : semester)->setChecked(true);
    auto* yearLayout = new QVBoxLayout(year);
    yearLayout->addWidget(semester);
    yearLayout->addWidget(m_trimester);

    m_displayGpa = AddCheck(QStringLiteral("Display GPA"), 1119, c.displayGpa);
    m_reconfigureGpa = AddCheck(QStringLiteral("Reconfigure GPA"), 1121, c.reconfigureGpa);
    m_displayPercent = AddCheck(QStringLiteral("Display Percent"), 1158, c.displayPercent);
    m_displayYearEndAverage = AddCheck(QStringLiteral("Display Year End Average"), 1120, c.displayYearEndAverage);
    m_displaySchoolMessage = AddCheck(
        QStringLiteral("Display School Message (message will appear on all report cards)"), 1159, c.displaySchoolMessage);
    m_dontShowAgain = AddCheck(QStringLiteral("Don't automatically show this dialog again. You can open it with the "
                                              "\"Configure\" button."),
        1157, c.dontShowAgain);

    // The two forms have no parent until addLayout hands them over; columns in turn goes to the
    // dialog's own layout below. The edits already belong to the dialog, because AddEdit creates
    // them with it as parent.
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    // OK is the only button, so the box has no reject role to connect; Escape is handled by
    // QDialog itself.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("Note: If you don't want some of the information below to appear, leave the box blank."), this));
    layout->addLayout(columns);
    layout->addWidget(year);
    for (QCheckBox* check :
        {m_displayGpa, m_reconfigureGpa, m_displayPercent, m_displayYearEndAverage, m_displaySchoolMessage, m_dontShowAgain})
        layout->addWidget(check);
    layout->addWidget(buttons);
}

// The id becomes the object name, so the School Name field can be found as "1028". The returned
// edit is owned by the dialog; callers keep the pointer only to read the text.
QLineEdit* CGBDialogConfigureReportCard2::AddEdit(QFormLayout* rows, const QString& label, int id, const QString& text)
{
    auto* edit = new QLineEdit(text, this);
    edit->setObjectName(QString::number(id));
    rows->addRow(label, edit);
    return edit;
}

// Any nonzero flag shows as checked: a stored 2 checks the box, and Configuration then returns 1.
QCheckBox* CGBDialogConfigureReportCard2::AddCheck(const QString& text, int id, int checked)
{
    auto* check = new QCheckBox(text, this);
    check->setObjectName(QString::number(id));
    check->setChecked(checked != 0);
    return check;
}

// Reads the live widgets, so it works after the dialog has closed, as long as the object exists.
// Texts come back as typed, without trimming, and the top margin stays text with no check that it
// is a number.
ReportCard2Configuration CGBDialogConfigureReportCard2::Configuration() const
{
    ReportCard2Configuration c;
    c.displayGpa = m_displayGpa->isChecked() ? 1 : 0;
    c.schoolName = m_schoolName->text();
    c.principalName = m_principalName->text();
    c.counselorName = m_counselorName->text();
    c.gradingPeriod = m_gradingPeriod->text();
    c.schoolPhone = m_schoolPhone->text();
    // Only 1 opens the dialog on trimester. Any other stored value, such as 2, opens it on
    // semester and comes back as 0.
    c.trimesterChoice = m_trimester->isChecked() ? 1 : 0;
    c.dontShowAgain = m_dontShowAgain->isChecked() ? 1 : 0;
    c.displayPercent = m_displayPercent->isChecked() ? 1 : 0;
    c.displaySchoolMessage = m_displaySchoolMessage->isChecked() ? 1 : 0;
    c.schoolYear = m_schoolYear->text();
    c.schoolAddress = m_schoolAddress->text();
    c.topMargin = m_topMargin->text();
    c.cityStateZip = m_cityStateZip->text();
    c.displayYearEndAverage = m_displayYearEndAverage->isChecked() ? 1 : 0;
    c.reconfigureGpa = m_reconfigureGpa->isChecked() ? 1 : 0;
    return c;
}
