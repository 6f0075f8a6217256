#include "discipline/DisciplineReferral.h"

#include "discipline/ReferralForm.h"
#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "platform/TextMeasurer.h"
#include "reports/ReportKind.h"
#include "reports/ReportRequest.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// The form's plan in dialog units, 408 wide and 395 high; a unit is 13/12 as high as wide.
constexpr int kReferralUnitsWide = 408;
constexpr int kReferralUnitsHigh = 395;
constexpr int kReferralLabelAbove = 10;
constexpr int kReferralBottomMargin = kReferralUnitsHigh - 358; // below the infractions frame
constexpr int kReferralRightColumn = 200; // fields from here on stand in the right column
constexpr int kReferralFieldGap = 4; // at least between a frame and the label under it or beside it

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

// A word too wide for a line of its own, cut into pieces that fit (a character at least),
// the last one carried on. Each piece is measured by its own length, never the whole rest.
QStringList CutWord(const QString word, int width, const TextMeasurer& font, QString& rest)
{
    QStringList pieces;
    QStringView left(word);
    while (left.size() > 1) {
        const qsizetype fit = font.FittingLength(left, width);
        if (fit >= left.size())
            break;
        const qsizetype piece = std::max<qsizetype>(fit, 1);
        pieces << left.left(piece).toString();
        left = left.mid(piece);
    }
    rest = left.toString();
    return pieces;
}

// A paragraph in lines of at most `width` pixels, broken at blanks only; a word wider
// than any line the form can hold is the one thing cut.
QStringList WrapAtBlanks(const QString& paragraph, int width, const TextMeasurer& font)
{
    QStringList lines;
    QString line;
    for (const QString& word : paragraph.split(QLatin1Char(' '))) {
        const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (line.isEmpty() || font.Width(joined) <= width) {
            line = joined;
        } else {
            lines << line;
            line = word;
        }
        if (font.Width(line) > width)
            lines << CutWord(line, width, font, line);
    }
    lines << line;
    return lines;
}

// A field's text as the lines its frame shows: its own lines, each wrapped to the width.
QStringList ReferralLines(const QString& text, int width, const TextMeasurer& font)
{
    QStringList lines;
    for (const QString& paragraph : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
        lines << WrapAtBlanks(paragraph, width, font);
    while (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The widest word of a text.
int WidestWord(const QString& text, const TextMeasurer& font)
{
    int widest = 0;
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widest = std::max(widest, font.Width(word));
    return widest;
}

} // namespace

ReportLayout DisciplineReferral::Layout(const ReferralForm& form, const TextMeasurer& font)
{
    ReportLayout layout;
    layout.lineHeight = font.Height();
    layout.continuationTop.reset();
    const int headingWidth = font.Width(kHeading);
    layout.body.push_back(CGBTextCell::Set(kHeading, headingWidth, layout.lineHeight,
        kFormLeft + (kFormWidth - headingWidth) / 2, kHeadingTop, CellKind::Underlined));
    const int top = std::max(kFormTop, kHeadingTop + layout.lineHeight + kHeadingGap);
    const int right = kFormLeft + ReferralX(kReferralUnitsWide - kReferralFieldGap);
    // Where the next label of each column may start: a field that grew pushes the fields
    // below it down, never over their labels.
    int nextLabel[2] = {0, 0};
    int bottom = top + ReferralY(kReferralUnitsHigh);
    for (const ReferralField& field : kReferralFields) {
        if (field.field != 0 && !form.Includes(field.field))
            continue;
        const bool spans = field.field == 0;
        const bool rightColumn = field.x >= kReferralRightColumn;
        const int x = kFormLeft + ReferralX(field.x);
        const int labelTop = std::max({top + ReferralY(field.y - kReferralLabelAbove), nextLabel[rightColumn],
            spans ? nextLabel[1] : 0});
        const int y = labelTop + ReferralY(kReferralLabelAbove);
        // A word wider than the frame widens it, up to the next column or the form's edge.
        const int widest = rightColumn || spans ? right - x
                                                : kFormLeft + ReferralX(kReferralRightColumn - kReferralFieldGap) - x;
        const QString& text = form.*field.text;
        const int width = std::clamp(WidestWord(text, font) + 6, ReferralX(field.width), widest);
        const QString label = QString::fromLatin1(field.label);
        layout.body.push_back(CGBTextCell::Set(label, font.Width(label), layout.lineHeight, x + 3, labelTop, CellKind::Label));
        const QStringList lines = ReferralLines(text, width - 6, font);
        const CGBTextCell frame = ReferralFrame(lines, x, y, width, ReferralY(field.height), layout.lineHeight);
        layout.body.push_back(frame);
        nextLabel[rightColumn] = frame.box.bottom + ReferralY(kReferralFieldGap);
        bottom = std::max(bottom, frame.box.bottom + ReferralY(kReferralBottomMargin));
    }
    // The form's own frame, around everything but the heading.
    layout.body.insert(layout.body.begin() + 1,
        ReferralFrame({}, kFormLeft, top, ReferralX(kReferralUnitsWide), bottom - top, layout.lineHeight));
    layout.contentHeight = bottom + kHeadingTop;
    return layout;
}

bool DisciplineReferral::Save(CGDoc& doc, int student, const ReferralForm& form, Profile* profile)
{
    if (student < 0 || student >= int(doc.m_students.size()) || !doc.m_students[std::size_t(student)])
        return false;
    const bool changed = form.ApplyTo(*doc.m_students[std::size_t(student)]);
    if (profile)
        ReferralForm::WriteIncludes(*profile, form.includes);
    if (changed)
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
