#pragma once

#include "model/GpaScale.h"
#include "reports/ReportLayout.h"
#include "reports/ReportRequest.h"
#include "studentreports/ReportCard2Settings.h"

#include <QString>

class CGBStudentRecord;
class CGBSubject;
class TextMeasurer;
struct ReportKind;

// Report card #2 of one student, the school's card: a header block with the school's
// texts, the optional boxed school message, the student's name and ID, a table of the
// subjects against the quarters and semesters (or trimesters) of the year with the
// semester, year and trimester averages worked out from the periods' weights, the grade
// point average, the attendance line and the comments. One page; its settings are
// ReportCard2Settings as the profile keeps them.
class ReportCard2
{
public:
    static constexpr int kMessageBoxWidth = 200;

    explicit ReportCard2(const ReportRequest& request);
    static const ReportKind& Kind();

    bool IsValid() const { return m_student != nullptr; }
    const ReportCard2Settings& Settings() const { return m_settings; }
    ReportLayout Layout(const TextMeasurer& font, const PageMetrics& page) const;

    // The school message cut into the lines of its box: a line ends at the last blank,
    // else "/", ";" or "," of the text that fits the width, else where the text stops fitting.
    static QStringList MessageLines(const QString& message, const TextMeasurer& font, int width);

private:
    struct Geometry;
    struct Sums;
    int PlaceHeader(ReportLayout& layout, const TextMeasurer& font, const Geometry& g) const;
    // The table's rows; false when a subject's running period cannot be read, which ends
    // the card at that row.
    bool PlaceTable(ReportLayout& layout, const Geometry& g, int top, Sums& sums) const;
    QString CellText(float percent, const QString& letter, bool withPercentSign) const;

    ReportRequest m_request;
    const CGBStudentRecord* m_student = nullptr;
    ReportCard2Settings m_settings;
    // The GPA thresholds, read once for the card.
    GpaScale::Thresholds m_gpa = GpaScale::kPresets;
};
