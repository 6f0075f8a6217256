#include "document/CGDoc.h"
#include "document/ClassFileRegistry.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/Archive.h"
#include "platform/EnglishDate.h"
#include "records/CGBAttendanceCategory.h"
#include "records/CGBSeatArrangement.h"
#include "support/ClassBuilder.h"
#include "support/TestEnvironment.h"

#include <QDate>

#include <gtest/gtest.h>

#include <iterator>
#include <random>

namespace {

constexpr int kStudents = 3;
constexpr int kArrangements = 2;

std::int32_t Midnight(int year, int month, int day)
{
    return std::int32_t(EnglishDate::LocalMidnight(QDate(year, month, day)));
}

// Every kind of record of a class in one stream, in the order the class file keeps them:
// a subject (categories, score and header cells, assignment records, the shared scale),
// students with comment switches and attendance marks, an attendance month with its shared
// day records and the seating arrangements with their positions.
QByteArray SampleRecords()
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(kStudents).Categories(2).Assignments(3).Build();
    doc->m_attendance.meetingDays = {1, 1, 1, 1, 1, 1, 1};
    for (int s = 0; s < kStudents; ++s) {
        CGBStudentRecord& student = *doc->m_students[std::size_t(s)];
        student.m_commentFlags.assign(35, 0);
        student.m_commentFlags[std::size_t(s)] = 1;
        student.AddAttendance(CGBAttendanceRecord::FromLongDate(QStringLiteral("September 04, 2024"), QStringLiteral("Exc Abs")));
        student.AddAttendance(CGBAttendanceRecord::FromLongDate(QStringLiteral("September 05, 2024"), QStringLiteral("T")));
    }
    CGBAttendanceCategory month(Midnight(2024, 9, 3), Midnight(2024, 9, 6), doc.get());
    for (int i = 0; i < kStudents * month.m_columnCount; ++i)
        month.m_cells.push_back(std::make_unique<CGBCellRecord>());

    std::vector<std::unique_ptr<CGBSeatArrangement>> arrangements;
    for (int a = 0; a < kArrangements; ++a) {
        auto arrangement = std::make_unique<CGBSeatArrangement>(2, 3, 1, 0);
        arrangement->m_name = QStringLiteral("Rows %1").arg(a);
        for (int s = 0; s < kStudents; ++s)
            arrangement->AddSeatPosition({std::uint16_t(s), std::uint16_t(s + 1), std::uint16_t(s + 1), QPoint(40 * s, 30 * a)},
                QRect(0, 0, 600, 400));
        arrangements.push_back(std::move(arrangement));
    }

    Archive out;
    out.WriteObject(doc->m_subjects.front().get());
    for (const auto& student : doc->m_students)
        out.WriteObject(student.get());
    out.WriteObject(&month);
    out.IoOwnedList(arrangements);
    return out.TakeBytes();
}

void ReadRecords(const QByteArray& bytes)
{
    Archive in(bytes, ClassFileRegistry());
    in.ReadOwned<CGBSubject>();
    for (int s = 0; s < kStudents; ++s)
        in.ReadOwned<CGBStudentRecord>();
    in.ReadOwned<CGBAttendanceCategory>();
    std::vector<std::unique_ptr<CGBSeatArrangement>> arrangements;
    in.IoOwnedList(arrangements);
}

template <typename Record>
QByteArray Written(Record& record)
{
    Archive out;
    out.WriteObject(&record);
    return out.TakeBytes();
}

} // namespace

TEST(RecordStream, EveryTruncationEndsInTheArchiveException)
{
    const QByteArray bytes = SampleRecords();
    ASSERT_NO_THROW(ReadRecords(bytes));
    for (qsizetype n = 0; n < bytes.size(); ++n)
        EXPECT_THROW(ReadRecords(bytes.left(n)), ArchiveException) << n;
}

TEST(RecordStream, RandomMutationsReadOrEndInTheArchiveException)
{
    const QByteArray bytes = SampleRecords();
    // Besides single random bytes, the marks that steer a reader: a long count or length,
    // a 32-bit tag, a new-class tag and a reference to class 1.
    const QByteArray patterns[] = {QByteArray::fromHex("ffff"), QByteArray::fromHex("ffffffffff7f"),
        QByteArray::fromHex("ffffff7f"), QByteArray::fromHex("ff7f"), QByteArray::fromHex("0180")};
    std::mt19937 rng(2024);
    std::uniform_int_distribution<qsizetype> pos(0, bytes.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<std::size_t> pattern(0, std::size(patterns));
    int failed = 0;
    constexpr int kMutations = 4000;
    for (int i = 0; i < kMutations; ++i) {
        QByteArray mutated = bytes;
        for (int e = 0; e <= i % 3; ++e) {
            const std::size_t p = pattern(rng);
            const qsizetype at = pos(rng);
            if (p == std::size(patterns))
                mutated[at] = char(byte(rng));
            else
                mutated.replace(at, patterns[p].size(), patterns[p]).truncate(bytes.size());
        }
        // Any other exception escapes and fails the test.
        try {
            ReadRecords(mutated);
        } catch (const ArchiveException&) {
            ++failed;
        }
    }
    // Most mutations hit a tag, a count or a length: the reader must have noticed them.
    EXPECT_GT(failed, kMutations / 10);
}

TEST(RecordStream, ARecordOfADerivedClassWhereItsBaseBelongsFailsTheLoad)
{
    TestEnvironment env;
    {
        CGBSubject subject;
        subject.m_categories.push_back(std::make_unique<CGBAttendanceCategory>());
        const QByteArray bytes = Written(subject);
        Archive in(bytes, ClassFileRegistry());
        EXPECT_THROW(in.ReadOwned<CGBSubject>(), ArchiveException);
    }
    {
        CGBCategory category;
        category.m_cells.push_back(std::make_unique<CGBAttendanceCellRecord>(Midnight(2024, 9, 3)));
        const QByteArray bytes = Written(category);
        Archive in(bytes, ClassFileRegistry());
        EXPECT_THROW(in.ReadOwned<CGBCategory>(), ArchiveException);
    }
}
