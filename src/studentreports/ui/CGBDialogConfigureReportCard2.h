#pragma once

#include "studentreports/ReportCard2Settings.h"

#include <QDialog>

class QCheckBox;
class QFormLayout;
class QLineEdit;
class QRadioButton;

// The Configure dialog of report card #2: the school's texts, the semester or trimester
// year, and the card's display switches. Its only button is OK; closing it otherwise
// cancels.
class CGBDialogConfigureReportCard2 : public QDialog
{
public:
    explicit CGBDialogConfigureReportCard2(const ReportCard2Configuration& configuration, QWidget* parent = nullptr);

    ReportCard2Configuration Configuration() const;

private:
    QLineEdit* AddEdit(QFormLayout* rows, const QString& label, int id, const QString& text);
    QCheckBox* AddCheck(const QString& text, int id, int checked);

    QLineEdit* m_schoolName;
    QLineEdit* m_principalName;
    QLineEdit* m_counselorName;
    QLineEdit* m_gradingPeriod;
    QLineEdit* m_schoolPhone;
    QLineEdit* m_schoolYear;
    QLineEdit* m_schoolAddress;
    QLineEdit* m_cityStateZip;
    QLineEdit* m_topMargin;
    QRadioButton* m_trimester;
    QCheckBox* m_displayGpa;
    QCheckBox* m_dontShowAgain;
    QCheckBox* m_displayPercent;
    QCheckBox* m_displaySchoolMessage;
    QCheckBox* m_displayYearEndAverage;
    QCheckBox* m_reconfigureGpa;
};
