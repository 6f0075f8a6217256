#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// What the class's reports print: the standard comments, the cut-offs of the proficiency
// and deficiency reports, what the report cards show, and the school's texts.
struct ReportSettings {
    QStringList standardComments;
    float proficiencyCutoff = 90.0f;
    float deficiencyCutoff = 60.0f;
    std::uint8_t showIdsOnReports = 0;
    std::uint8_t showSubjectAverages = 0;
    QString schoolName;
    QString principalName;
    QString counselorName;
    QString gradingPeriod;
    QString schoolPhone;
    QString schoolMessage;
    QString schoolYear;
    QString schoolAddress;
    QString cityStateZip;
};
