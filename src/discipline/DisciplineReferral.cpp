#include "discipline/DisciplineReferral.h"

#include "discipline/ReferralForm.h"
#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "platform/TextMeasurer.h"
#include "reports/ReportKind.h"
#include "reports/ReportRequest.h"
#include "reports/WrapText.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// The form's plan in dialog units, 408 wide and 395 high; a unit is 13/12 as high as wide.
constexpr int kReferralUnitsWide = 408;
constexpr int kReferralUnitsHigh = 395;
constexpr int kReferralLabelAbove = 10;
constexpr int kReferralBottomMargin = kReferralUnitsHigh - 358; // below the infractions frame

const QString kReferralSelectStudent = QStringLiteral("Please select a student.");

struct ReferralField {
    ReferralForm::Field field; // 0: always printed
    const char* label;
    QString ReferralForm::*text;
    int x, y, width, height; // the frame, in dialog units
};

const ReferralField kReferralFields[] = {
    {ReferralForm::kName, "Student Name (Last, First)", &ReferralForm::name, 37, 26, 110, 14},
    {ReferralForm::kIdNumber, "ID Number", &ReferralForm::idNumber, 37, 58, 110, 14},
    {ReferralForm::kParentName, "Parent Name", &ReferralForm::parentName, 37, 89, 110, 14},
    {ReferralForm::kAddress, "Address", &ReferralForm::address, 37, 118, 124, 43},
    {ReferralForm::kTelephone, "Telephone Number", &ReferralForm::phone, 230, 32, 108, 14},
    {ReferralForm::kYearInSchool, "Year in School", &ReferralForm::yearInSchool, 230, 64, 108, 14},
    {ReferralForm::kEmail, "EMail Address", &ReferralForm::email, 230, 100, 108, 14},
    {ReferralForm::kEmail2, "EMail Address #2", &ReferralForm::email2, 230, 130, 108, 14},
    {ReferralForm::Field(0), "Infractions", &ReferralForm::infractions, 36, 182, 342, 176},
};

int ReferralX(int units)
{
    return int(std::lround(double(units) * DisciplineReferral::kFormWidth / kReferralUnitsWide));
}

int ReferralY(int units)
{
    return int(std::lround(double(units) * DisciplineReferral::kFormWidth * 13 / (kReferralUnitsWide * 12)));
}

// A frame at (x, y) of the form, at least `height` high and as high as its lines need.
CGBTextCell ReferralFrame(const QStringList& lines, int x, int y, int width, int height, int lineHeight)
{
    CGBTextCell cell;
    cell.kind = CellKind::Framed;
    cell.text = lines.join(QLatin1Char('\n'));
    cell.lines = lines;
    cell.width = width;
    cell.height = std::max(height, int(lines.size()) * lineHeight + 4);
    cell.MoveTo(x, y);
    cell.drawBox = cell.box;
    return cell;
}

// A field's text as the lines its frame shows: its own lines, each wrapped to the width.
QStringList ReferralLines(const QString& text, int width, const TextMeasurer& font)
{
    QStringList lines;
    for (const QString& paragraph : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
        lines << WrapText(paragraph, width, font, WrapRule::Words);
    while (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

ReportLayout DisciplineReferral::Layout(const ReferralForm& form, const TextMeasurer& font)
{
    ReportLayout layout;
    layout.lineHeight = font.Height();
    layout.continuationTop.reset();
    int bottom = kFormTop + ReferralY(kReferralUnitsHigh);
    for (const ReferralField& field : kReferralFields) {
        if (field.field != 0 && !form.Includes(field.field))
            continue;
        const int x = kFormLeft + ReferralX(field.x);
        const int y = kFormTop + ReferralY(field.y);
        const int width = ReferralX(field.width);
        const QString label = QString::fromLatin1(field.label);
        layout.body.push_back(CGBTextCell::Set(label, font.Width(label), layout.lineHeight, x + 3,
            kFormTop + ReferralY(field.y - kReferralLabelAbove), CellKind::Label));
        const QStringList lines = ReferralLines(form.*field.text, width - 6, font);
        const CGBTextCell frame = ReferralFrame(lines, x, y, width, ReferralY(field.height), layout.lineHeight);
        layout.body.push_back(frame);
        bottom = std::max(bottom, frame.box.bottom + ReferralY(kReferralBottomMargin));
    }
    // The form's own frame, around everything.
    layout.body.insert(layout.body.begin(),
        ReferralFrame({}, kFormLeft, kFormTop, ReferralX(kReferralUnitsWide), bottom - kFormTop, layout.lineHeight));
    layout.contentHeight = bottom + kFormTop;
    return layout;
}

bool DisciplineReferral::Save(CGDoc& doc, int student, const ReferralForm& form, Profile* profile)
{
    if (student < 0 || student >= int(doc.m_students.size()) || !doc.m_students[std::size_t(student)])
        return false;
    form.ApplyTo(*doc.m_students[std::size_t(student)]);
    if (profile)
        ReferralForm::WriteIncludes(*profile, form.includes);
    doc.SetModified(true, false);
    return true;
}

const ReportKind& DisciplineReferral::Kind()
{
    static const ReportKind kind{
        .name = QStringLiteral("referral"),
        .description = QStringLiteral("the discipline referral of --student (Discipline Referral)"),
        .view = false,
        .options = ReportKind::kStudent,
        .scope = ReportKind::Scope::Student,
        .layout = [](const ReportRequest& request, const TextMeasurer& font, const PageMetrics&) {
            const CGDoc& doc = *request.doc;
            if (request.student < 0 || request.student >= int(doc.m_students.size()) || !doc.m_students[std::size_t(request.student)])
                return ReportLayout();
            ReferralForm form = ReferralForm::Of(*doc.m_students[std::size_t(request.student)]);
            form.includes = request.items & ReferralForm::kAllFields;
            return Layout(form, font);
        },
        .refusal = [](const ReportRequest& request) {
            const bool valid = request.student >= 0 && request.student < int(request.doc->m_students.size());
            return valid ? QString() : kReferralSelectStudent;
        },
    };
    return kind;
}
