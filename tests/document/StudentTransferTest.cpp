/*
 * Carries students between classes as text: StudentsOut writes a run of rows, with or without
 * scores, and StudentsIn puts them into a target class from a given row on. Both tests write from
 * the class Source builds. One follows a student into a class of the same shape and compares the
 * two; the other spoils the text or changes the target's shape, and expects one message and an
 * unchanged target.
 */
#include "document/CGDoc.h"
#include "document/StudentTransfer.h"
#include "model/CGBAttendanceRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/TransferText.h"
#include "support/ClassBuilder.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

const QString kDiffer = QStringLiteral("Unable to transfer scores.\rThe structures of the two classes differ.");

// Row 1 gets the name, ID number and attendance mark the tests look for, so a text must include
// that row to carry them.
std::unique_ptr<CGDoc> Source()
{
    auto doc = ClassBuilder().Students(3).Categories(2).Assignments(3).Variant(4).Build();
    doc->m_students[1]->SetName(QStringLiteral("Adams, Bo"));
    doc->m_students[1]->SetIdNumber(QStringLiteral("417"));
    auto mark = std::make_unique<CGBAttendanceRecord>();
    mark->m_longDate = QStringLiteral("March 05, 2024");
    mark->m_code = QStringLiteral("A");
    doc->m_students[1]->AddAttendance(std::move(mark));
    return doc;
}

} // namespace

// A student with scores makes a round trip between two classes of one shape: the text's
// header and records are as written, and the target's row takes the student and scores.
TEST(StudentTransfer, AStudentWithScoresMakesARoundTrip)
{
    TestEnvironment env;
    auto source = Source();
    source->m_students[1]->SetSeat(0); // a record cleared in the name column has no seat
    const QString text = StudentTransfer(*source).StudentsOut(1, 1, StudentTransfer::WithScores);
    // 1 subject, 3 categories with the summary, 3 + 3 + 9 summary columns.
    EXPECT_TRUE(text.startsWith(QStringLiteral("1\t1\t1\t3\t15\tAdams, Bo\t417\t")));
    EXPECT_EQ(text.count(TransferText::kRecordEnd), 3); // the student, two category rows
    // The record end counted above is therefore neither a line feed nor a carriage return.
    EXPECT_FALSE(text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')));

    auto target = ClassBuilder().Students(4).Categories(2).Assignments(3).Variant(8).Build();
    ASSERT_TRUE(StudentTransfer(*target).StudentsIn(text, 2, *target->SubjectInFront()));
    const CGBStudentRecord& moved = *target->m_students[2];
    EXPECT_EQ(moved.GetName(), QStringLiteral("Adams, Bo"));
    EXPECT_EQ(moved.m_nameLength, 9);
    // Row 2 gives seat 3. The source's seat was cleared to 0, so the number follows the target's
    // row and not the student moved in.
    EXPECT_EQ(moved.m_seat, 3);
    ASSERT_EQ(moved.m_attendance.size(), 1u);
    EXPECT_EQ(moved.m_attendance[0]->m_code, QStringLiteral("A"));
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(target->SubjectInFront()->Category(k)->GetRowText(2),
            source->SubjectInFront()->Category(k)->GetRowText(1));
    }
    EXPECT_TRUE(target->IsModified());
}

// Texts that do not fit the class, or are not whole, are refused with a message before
// anything changes.
TEST(StudentTransfer, ATextThatDoesNotFitChangesNothing)
{
    TestEnvironment env;
    auto source = Source();
    const QString withScores = StudentTransfer(*source).StudentsOut(1, 1, StudentTransfer::WithScores);
    const QString infoOnly = StudentTransfer(*source).StudentsOut(0, 2, StudentTransfer::InformationOnly);
    QString badDate = infoOnly;
    // Rows 0 and 1 were written, and row 1 holds the mark; without it there would be no date here
    // to spoil.
    badDate.replace(QStringLiteral("March 05, 2024"), QStringLiteral("Smarch 45, 2024"));
    struct Case {
        const char* what;
        QString text;
        int columns; // the target's columns per category
        QString message;
    };
    const QString notStudents = QStringLiteral("Unable to transfer students.\rThe clipboard does not hold students of a class.");
    // The first target has 4 columns per category against the source's 3. The replaced header
    // start, "0\t2", gives the count of students, so "0\t3" promises a third record that never
    // comes.
    const Case cases[] = {
        {"another shape", withScores, 4, kDiffer},
        {"cut short", withScores.left(withScores.size() - 5), 3, notStudents},
        {"one student more than it carries", QString(infoOnly).replace(0, 3, QStringLiteral("0\t3")), 3, notStudents},
        {"text left over", infoOnly + QStringLiteral("x\t"), 3, notStudents},
        {"an invalid date", badDate, 3, notStudents},
        {"not a transfer text", QStringLiteral("hello world"), 3, notStudents},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh environment per case keeps the count of messages below at one.
        TestEnvironment caseEnv;
        auto target = ClassBuilder().Students(4).Categories(2).Assignments(c.columns).Variant(8).Build();
        const QString before = StudentTransfer(*target).StudentsOut(0, 4, StudentTransfer::WithScores);
        // From row 0 of four, even the three students one header claims would fit, so lack of room
        // is not what refuses these texts.
        EXPECT_FALSE(StudentTransfer(*target).StudentsIn(c.text, 0, *target->SubjectInFront()));
        ASSERT_EQ(caseEnv.prompt().Messages().size(), 1u);
        EXPECT_EQ(caseEnv.prompt().Messages()[0].text, c.message);
        EXPECT_EQ(StudentTransfer(*target).StudentsOut(0, 4, StudentTransfer::WithScores), before);
        EXPECT_FALSE(target->IsModified());
    }
}
