/*
 * Builds a complete CGDoc in memory from a ClassShape. Generate hands the shape to a Generator,
 * whose Make sets the class texts, then adds students, subjects and finally attendance months.
 * Every random choice is drawn from one engine seeded with the variant, so the order of the draws
 * is part of the result: adding, dropping or moving one shifts the values of those after it.
 * Calculated takes the same path and then works out the grades.
 */
#include "bench/ClassGenerator.h"

#include "document/CGDoc.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBAttendanceRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "platform/EnglishDate.h"
#include "records/CGBAttendanceCategory.h"

#include <QDate>

#include <algorithm>
#include <random>

namespace {

// Both the number of standard comment texts and the bound for the comment flagged on each student,
// so a flagged index has a text.
constexpr int kComments = 35;

struct Letter {
    const char* text;
    float minimum;
};
// Score picks from this table with Roll(5) and from kLevels with Roll(4); a table that changes
// length needs its bound changed too.
constexpr Letter kLetters[] = {{"A", 89.5f}, {"B", 79.5f}, {"C", 69.5f}, {"D", 59.5f}, {"F", 0.0f}};
constexpr Letter kLevels[] = {{"4", 3.5f}, {"3", 2.5f}, {"2", 1.5f}, {"1", 0.0f}};
const char* const kCodes[] = {"Exc Abs", "Unexc Abs", "Exc Tardy", "Unexc Tardy"};

// Good for one class: Make moves the document out, and the engine would carry on from where it
// stopped.
class Generator
{
public:
    explicit Generator(const ClassShape& shape)
        : m_shape(shape)
        , m_random(shape.variant)
    {
    }

    std::unique_ptr<CGDoc> Make()
    {
        m_doc = std::make_unique<CGDoc>(AppState::Global());
        CGDoc& doc = *m_doc;
        doc.m_info.className = QStringLiteral("Generated %1").arg(m_shape.variant);
        doc.m_info.termName = QStringLiteral("Fall");
        doc.m_info.period = QStringLiteral("3");
        doc.m_info.contactPhone = QStringLiteral("555-0100");
        doc.m_standardsBased = m_shape.standardsBased;
        doc.m_attendance.meetingDays = {0, 1, 1, 1, 1, 1, 0};
        doc.m_reports.schoolName = QStringLiteral("Lakeview Middle School");
        for (int i = 0; i < kComments; ++i)
            doc.m_reports.standardComments.append(QStringLiteral("Comment %1 about first.name.").arg(i));
        // Scale draws once per level, ahead of the students, so classes differing only in
        // standardsBased can also get different comment flags and attendance codes.
        if (m_shape.standardsBased)
            doc.m_rubricScale = Scale(kLevels);
        MakeStudents();
        // At least one subject is made even when the shape asks for none, because front() below
        // needs one.
        for (int s = 0; s < std::max(m_shape.subjects, 1); ++s)
            doc.m_subjects.push_back(MakeSubject(s));
        doc.m_subjectCount = std::int16_t(doc.m_subjects.size());
        doc.ShowSubject(*doc.m_subjects.front());
        MakeAttendanceMonths();
        // A member is not moved implicitly on return and a unique_ptr cannot be copied, hence the
        // explicit move.
        return std::move(m_doc);
    }

private:
    // Gives 0 to below - 1; below must be positive, as 0 would divide by zero. The standard fixes
    // the output of mt19937 but not that of its distributions, so a plain remainder gives the same
    // values with every library.
    int Roll(int below) { return int(m_random() % std::uint32_t(below)); }

    template <std::size_t N>
    std::vector<std::shared_ptr<CGBGradeConverter>> Scale(const Letter (&letters)[N])
    {
        std::vector<std::shared_ptr<CGBGradeConverter>> scale;
        for (const Letter& letter : letters) {
            scale.push_back(std::make_shared<CGBGradeConverter>());
            scale.back()->Set(QString::fromLatin1(letter.text), letter.minimum);
            scale.back()->m_color = std::uint32_t(Roll(2) ? 0 : 0x0000FF);
        }
        return scale;
    }

    void MakeStudents()
    {
        CGDoc& doc = *m_doc;
        doc.m_studentCount = std::int16_t(m_shape.students);
        doc.MakeEmptyStudentRows(m_shape.students);
        for (int row = 0; row < m_shape.students; ++row) {
            CGBStudentRecord& student = *doc.m_students[std::size_t(row)];
            // Row 0 is "Student0001, Pat" with ID 100000. The padding keeps names in row order
            // when sorted as text, up to 9999 students.
            student.SetName(QStringLiteral("Student%1, Pat").arg(row + 1, 4, 10, QLatin1Char('0')));
            student.EndEdit();
            student.SetIdNumber(QString::number(100000 + row));
            student.SetPhone(QStringLiteral("555-%1").arg(1000 + row));
            student.m_email = QStringLiteral("parent%1@example.org").arg(row);
            student.m_parentName = QStringLiteral("Parent %1").arg(row);
            student.m_address = QStringLiteral("%1 Elm Street\r\nSpringfield").arg(row + 1);
            student.m_reportComments = QStringLiteral("Works steadily.");
            student.SetCommentFlag(Roll(kComments), 1);
            AddMarks(student);
        }
    }

    void AddMarks(CGBStudentRecord& student)
    {
        // A Monday. The marks run on past the month if there are enough of them: September 2024
        // holds 21 school days, so a 22nd mark falls on 1 October and needs attendanceMonths of at
        // least 2 to have its month.
        QDate day(2024, 9, 2);
        for (int i = 0; i < m_shape.attendanceMarks; ++i) {
            auto mark = std::make_unique<CGBAttendanceRecord>();
            mark->SetMark(EnglishDate::LocalMidnight(day), QString::fromLatin1(kCodes[Roll(4)]));
            student.m_attendance.push_back(std::move(mark));
            // From Friday the next school day is Monday, three days on.
            day = day.addDays(day.dayOfWeek() == 5 ? 3 : 1);
        }
    }

    std::unique_ptr<CGBSubject> MakeSubject(int number)
    {
        CGDoc& doc = *m_doc;
        auto subject = std::make_unique<CGBSubject>();
        subject->m_name = QStringLiteral("Subject %1").arg(number + 1);
        subject->m_number = number;
        subject->m_weighted = m_shape.weighted ? 1 : 0;
        std::vector<CategorySetupRow> rows;
        const int categories = std::max(m_shape.categories, 1);
        for (int k = 0; k < categories; ++k) {
            CategorySetupRow row;
            row.name = QStringLiteral("Category %1").arg(k + 1);
            row.assignments = QString::number(std::max(m_shape.assignments, 1));
            // Whole percents that add up to 100, the first category taking the remainder: three
            // categories get 34, 33 and 33.
            row.weight = QString::number(100 / categories + (k == 0 ? 100 % categories : 0));
            rows.push_back(row);
        }
        subject->SetUpCategories(rows, doc);
        if (!m_shape.standardsBased)
            subject->m_gradeScale = Scale(kLetters);
        // The categories set up from the rows start at index 1; the entry at 0 gets no scores.
        for (std::size_t k = 1; k < subject->m_categories.size(); ++k)
            FillCategory(*subject->m_categories[k]);
        return subject;
    }

    void FillCategory(CGBCategory& category)
    {
        for (int c = 0; c < category.m_columnCount; ++c) {
            category.HeaderCell(0, c)->SetText(QStringLiteral("A%1").arg(c + 1));
            // The first six columns get 100, 20, 30, 100, 50 and 10. The maxima must be in place
            // before the loop below, which reads them back to bound the scores.
            category.HeaderCell(1, c)->SetText(QString::number(c % 3 == 0 ? 100 : 10 * (1 + c % 5)));
            CGBAssignRecord* record = category.AssignRecord(c);
            record->SetDescription(QStringLiteral("Assignment %1 of %2").arg(c + 1).arg(category.m_name));
            // Days stay within 1 to 28, so column 28 is dated 09/01 again.
            record->SetDate(QStringLiteral("09/%1/24").arg(1 + c % 28, 2, 10, QLatin1Char('0')));
            record->m_reportText = QStringLiteral("Chapter %1").arg(c + 1);
        }
        for (int r = 0; r < category.m_rowCount; ++r) {
            for (int c = 0; c < category.m_columnCount; ++c)
                Score(*category.Cell(r, c), category.HeaderCell(1, c)->m_text.ToString().toInt());
        }
    }

    // Mostly points, then gaps, excused marks, letters and percents; a few late,
    // incomplete and checked scores.
    void Score(CGBCellRecord& cell, int maximum)
    {
        // Of 100 values, 0 to 77 give points from 0 to the maximum inclusive, 78 to 84 a gap, 85
        // to 89 an excused mark, 90 to 94 a letter or level and 95 to 99 a percent from 50 to 100.
        const int kind = Roll(100);
        QString text;
        if (kind < 78)
            text = QString::number(Roll(maximum + 1));
        else if (kind < 85)
            text = QString();
        else if (kind < 90)
            text = QStringLiteral("e");
        else if (kind < 95)
            text = QString::fromLatin1(m_shape.standardsBased ? kLevels[Roll(4)].text : kLetters[Roll(5)].text);
        else
            text = QStringLiteral("%1%").arg(50 + Roll(51));
        cell.SetText(text);
        cell.SetUncurvedText(text);
        cell.EndEdit();
        // One draw decides all three flags, so a cell has at most one: late for 0 to 2, incomplete
        // for 3, checked for 4. Gaps and excused cells can get one as well.
        const int mark = Roll(100);
        cell.m_late = mark < 3 ? 1 : 0;
        cell.m_incomplete = mark == 3 ? 1 : 0;
        cell.m_checkMark = mark == 4 ? 1 : 0;
    }

    void MakeAttendanceMonths()
    {
        if (m_shape.attendanceMarks <= 0)
            return;
        CGDoc& doc = *m_doc;
        for (int m = 0; m < std::max(m_shape.attendanceMonths, 1); ++m) {
            // Counted from September, so m = 4 gives 1 to 31 January 2025.
            const QDate first = QDate(2024, 9, 1).addMonths(m);
            const QDate last(first.year(), first.month(), first.daysInMonth());
            auto month = std::make_unique<CGBAttendanceCategory>(std::int32_t(EnglishDate::LocalMidnight(first)),
                std::int32_t(EnglishDate::LocalMidnight(last)), &doc);
            // Name and month are appended together, so both lists keep the same order.
            doc.m_attendance.monthNames.append(month->m_name);
            doc.m_attendanceMonths.push_back(std::move(month));
        }
        doc.m_attendance.setUp = 1;
    }

    // Only a reference: the shape must outlive the generator, as it does within Generate's single
    // statement.
    const ClassShape& m_shape;
    std::mt19937 m_random;
    std::unique_ptr<CGDoc> m_doc;
};

} // namespace

std::unique_ptr<CGDoc> ClassGenerator::Generate(const ClassShape& shape)
{
    return Generator(shape).Make();
}

std::unique_ptr<CGDoc> ClassGenerator::Calculated(int students, int categories, int assignments, bool weighted)
{
    ClassShape shape;
    shape.students = students;
    shape.categories = categories;
    shape.assignments = assignments;
    shape.weighted = weighted;
    // Replaces the default of 5, and with no marks MakeAttendanceMonths adds no months either.
    shape.attendanceMarks = 0;
    auto doc = Generate(shape);
    doc->CalculateGrades(false);
    return doc;
}
