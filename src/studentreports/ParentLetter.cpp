/*
 * Describes the parents' letter as a report kind and leaves all rendering to StudentReportCard in
 * its Letter variant. The layout, page and file name callbacks each build a fresh card from the
 * request, so nothing is carried from one call to the next. The refusal callback looks for a
 * student first and for uncalculated grades second; an empty string from it means the letter may
 * go out.
 */
#include "studentreports/ParentLetter.h"

#include "model/CGBStudentRecord.h"
#include "reports/ReportKind.h"
#include "reports/ReportRequest.h"
#include "resources/ContextBarIds.h"
#include "studentreports/StudentReportCard.h"
#include "studentreports/StudentReportPart.h"

namespace {

StudentReportCard LetterCard(const ReportRequest& request)
{
    return StudentReportCard(request, StudentReportCard::Variant::Letter);
}

QString ParentLetterRefusal(const ReportRequest& request)
{
    // The student has to be found before anything else, because the message at the end reads the
    // name through this pointer.
    const CGBStudentRecord* student = StudentReportPart::Student(request);
    if (!student)
        return QStringLiteral("Please select a student.");
    // A non-empty result names what could not be calculated and goes into the message as it
    // stands.
    const QString subject = LetterCard(request).SubjectWithoutGrades();
    if (subject.isEmpty())
        return {};
    return QStringLiteral("The letter to the parents of %1 was not printed or saved: the grades of %2 could not be "
                          "calculated.")
        .arg(StudentReportPart::ShownName(student->NameUnmarked()), subject);
}

} // namespace

const ReportKind& ParentLetter::Kind()
{
    // Built on the first call and kept for the life of the program, so callers may hold on to the
    // reference.
    static const ReportKind kind{
        .name = QStringLiteral("letter"),
        .description = QStringLiteral("the letter to one student's parents: the Student Report with signature lines"),
        .contextBar = CONTEXT_BAR_STUDENT_CARD,
        .view = false,
        .options = ReportKind::kStudent,
        .scope = ReportKind::Scope::Student,
        .allSubjects = true,
        .readsGrades = true,
        .layout = [](const ReportRequest& request, const TextMeasurer& font, const PageMetrics& page) {
            return LetterCard(request).Layout(font, page);
        },
        .refusal = &ParentLetterRefusal,
        .writePage = [](CGBHTMLFile& html, const ReportRequest& request) { LetterCard(request).WriteHtml(html); },
        .pageName = [](const ReportRequest& request) { return LetterCard(request).FileName(); },
        .chosenSubjects = true,
        .mail = {.place = 2, .title = QStringLiteral("Parent Letter")},
        .collate = {.place = 4, .title = QStringLiteral("Parent Letter")},
    };
    return kind;
}
