/*
 * Collects the texts that head a report and sets them out as positioned label cells or as lines of
 * a web page. FromClass reads the class, the program state and the clock once; Start and
 * WriteLines use only the stored texts, so both show the same date however much later they run.
 */
#include "reports/ReportHeader.h"

#include "document/CGDoc.h"
#include "model/CGBSubject.h"
#include "model/FormatHelpers.h"
#include "platform/AppState.h"
#include "platform/Clock.h"
#include "reports/CGBHTMLFile.h"

namespace {

constexpr int kHeaderX = 43;
constexpr int kHeaderWidth = 300;
const QString kGap = QStringLiteral("    ");

} // namespace

ReportHeader ReportHeader::FromClass(const CGDoc& doc, const CGBSubject* subject, const AppState& app)
{
    ReportHeader header;
    header.school = app.schoolName;
    header.teacher = app.teacherName;
    header.date = FormatLongDate(app.ClockInUse().Now());
    header.className = doc.m_info.className;
    header.termName = doc.m_info.termName;
    header.phone = doc.m_info.contactPhone;
    if (subject)
        header.subject = subject->m_name;
    return header;
}

ReportLayout ReportHeader::Start(int lineHeight) const
{
    ReportLayout layout;
    layout.lineHeight = lineHeight;
    // The date goes into the layout as a text with its own height, not as a header cell.
    layout.date = date;
    const auto line = [&](const QString& text, int y) {
        layout.header.push_back(CGBTextCell::Set(text, kHeaderWidth, lineHeight, kHeaderX, y, CellKind::Label));
    };
    // With a line height of 16 and a school, the school stands at 3, the date at 19, class at 51,
    // term at 67 and teacher at 83, and the body starts at 83 + 16 + 8 = 107. Without a school
    // everything moves up 16.
    int y = 3;
    if (!school.isEmpty()) {
        line(school, y);
        y += lineHeight;
    }
    // The date under the school line, then a blank line, on the screen as on paper.
    layout.dateY = y;
    y += 2 * lineHeight;
    line(className + kGap, y);
    y += lineHeight;
    line(termName, y);
    if (subjectLine) {
        y += lineHeight;
        line(subject, y);
    }
    y += lineHeight;
    line(teacher + kGap + phone, y);
    layout.bodyTop = y + lineHeight + lineHeight / 2;
    return layout;
}

void ReportHeader::WriteLines(CGBHTMLFile& html) const
{
    const QString gap = QStringLiteral("    ");
    if (!school.isEmpty())
        html.WriteLines(school);
    html.WriteLines(date);
    html.WriteLines(className + gap);
    html.WriteLines(termName);
    html.WriteLines(teacher + gap + phone);
}
