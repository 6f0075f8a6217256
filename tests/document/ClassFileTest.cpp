/*
 * Checks that a class document survives being written to bytes and read back. Most tests build a
 * class with ClassGenerator, write it, read the bytes into a second CGDoc and compare fields, or
 * write the copy again and compare bytes. Writing has side effects the helpers must allow for: it
 * moves m_file.backupSlot on by one and settles the cells' character limits. Further tests feed
 * the reader cut-off or deeply nested bytes and expect a failed read with an error text. The
 * documents share AppState::Global(), through which the auto-save and auto-calculate flags of a
 * file pass.
 */
#include "bench/ClassGenerator.h"
#include "document/CGDoc.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "platform/Archive.h"
#include "records/CGBAttendanceCategory.h"
#include "records/CGBAttendanceCellRecord.h"
#include "support/RecordingWindow.h"
#include "support/TestEnvironment.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Sets every field of the document that the class file keeps outside the records.
void FillDocumentFields(CGDoc& doc)
{
    // Some of these values must stay in step with EveryDocumentFieldOfTheFileReadsBack, which
    // compares them literally and relies on backup slot 1. The others are covered by its byte
    // comparison, which notices a field the reader dropped as long as the value here differs from
    // that of a new document.
    doc.m_info.contactPhone = QStringLiteral("555-0199");
    doc.m_info.nameMaxChars = 30;
    doc.m_view.nameColumnWidth = 140;
    doc.m_view.seatScreenWidth = 1280;
    doc.m_view.seatScreenHeight = 894;
    doc.m_view.seatFontHeight = 14;
    doc.m_previousTermCount = 1;
    doc.m_reports.proficiencyCutoff = 92.5f;
    doc.m_reports.deficiencyCutoff = 55.0f;
    doc.m_hasPreviousTerms = 1;
    doc.m_curveRoundToWholes = 1;
    doc.m_hasLateMarks = 1;
    doc.m_reports.showIdsOnReports = 1;
    doc.m_info.sectionId = QStringLiteral("SEC-7");
    doc.m_excuseEmptyAsked = 1;
    doc.m_excuseEmptyCategories = 0;
    doc.m_info.postedToPortal = 0;
    doc.m_view.smallSeats = 1;
    doc.m_decimalPlaces = 2;
    doc.m_file.autoBackup = 0;
    doc.m_file.backupSlot = 1;
    doc.m_file.offerShortcut = 0;
    doc.m_file.shortcutMade = 1;
    doc.m_info.webClassKey = QStringLiteral("key-1234");
    doc.m_reports.showSubjectAverages = 1;
    doc.m_attendance.codes = QStringList{QStringLiteral("Abs"), QStringLiteral("Tardy")};
    doc.m_reports.schoolName = QStringLiteral("Lakeview");
    doc.m_reports.principalName = QStringLiteral("Dr. Ortiz");
    doc.m_reports.counselorName = QStringLiteral("Ms. Kim");
    doc.m_reports.gradingPeriod = QStringLiteral("Q1");
    doc.m_reports.schoolPhone = QStringLiteral("555-0123");
    doc.m_reports.schoolMessage = QStringLiteral("Have a good break.");
    doc.m_reports.schoolYear = QStringLiteral("2024-2025");
    doc.m_reports.schoolAddress = QStringLiteral("1 School Road");
    doc.m_reports.cityStateZip = QStringLiteral("Springfield");
    doc.m_seating.m_smallSeats = 1;
    doc.m_seatArrangements.push_back(std::make_unique<CGBSeatArrangement>(5, 6, 1, 1));
    doc.m_seatArrangements.back()->m_name = QStringLiteral("Exam");

    // From here on the class must already have a subject, a second category with the cells (0, 0)
    // and (0, 1), and a first student, since existing records are changed and none are added.
    CGBSubject& subject = *doc.m_subjects.front();
    subject.m_termWeights = {40, 60};
    subject.m_selectedForReports = 0;
    CGBCategory& category = *subject.m_categories[1];
    category.m_dropCount = 1;
    category.m_excusedEmpty = 1;
    category.m_autoWidth = 0;
    category.Cell(0, 0)->SetSpareText(QStringLiteral("spare"));
    category.Cell(0, 1)->m_late = 1;
    category.AssignRecord(0)->m_spareText = QStringLiteral("assignment spare");
    CGBStudentRecord& student = *doc.m_students.front();
    student.m_email2 = QStringLiteral("second@example.org");
    student.m_extraStrings = QStringList{QStringLiteral("x"), QStringLiteral("y")};
    student.m_infractions = QStringLiteral("Late twice");
    student.SetTermAverage(QStringLiteral("87.5%"), 0, 0);
}

QByteArray Bytes(CGDoc& doc)
{
    // The call also moves the document's backup slot on by one, so two calls in a row start from
    // different slots.
    return doc.WriteClassFile();
}

// The bytes of a class that has been written once before: a cell writes the character
// limit it had and only then resets it to 10, so the first write of a class built in memory
// differs from every later one there.
QByteArray SettledBytes(CGDoc& doc)
{
    doc.WriteClassFile();
    // Adding 3 modulo 4 takes back the step of the first write: slot 1 became 2, and (2 + 3) % 4
    // is 1 again; slot 3 wrapped to 0, and (0 + 3) % 4 is 3. Without this the second write would
    // store a slot one further than the callers reckon with.
    doc.m_file.backupSlot = (doc.m_file.backupSlot + 3) % 4;
    return doc.WriteClassFile();
}

std::unique_ptr<CGDoc> Reread(const QByteArray& bytes)
{
    // The ASSERT macros need a function that returns void, so a failed read is reported with
    // EXPECT and the caller still gets a non-null document.
    auto copy = std::make_unique<CGDoc>(AppState::Global());
    EXPECT_TRUE(copy->ReadClassFile(bytes)) << copy->LastError().toStdString();
    return copy;
}

// Writing the copy again from the slot the original was written with gives the same bytes.
void ExpectSameBytesAgain(CGDoc& copy, const QByteArray& bytes, int slotBeforeWrite)
{
    // The file holds the slot as it stands after the step: a copy read from a file that says 2
    // would write 3. Set back to 1 first, it writes 2 again and the bytes can match.
    copy.m_file.backupSlot = slotBeforeWrite;
    EXPECT_EQ(copy.WriteClassFile(), bytes);
}

class ClassFileTest : public ::testing::Test
{
protected:
    // The test framework makes a new fixture object for each test, so env is set up before the
    // test body and torn down after it.
    TestEnvironment env;
};

} // namespace

TEST_F(ClassFileTest, GeneratedClassesReadBackAndWriteTheSameBytes)
{
    // A plain class, a weighted one, a standards-based one and one without students, whose student
    // list is empty. The student counts differ, so the trace below can name the failing shape by
    // that number alone.
    const ClassShape shapes[] = {
        {.students = 3, .subjects = 1, .categories = 2, .assignments = 3},
        {.students = 40, .subjects = 2, .categories = 3, .assignments = 4, .weighted = true},
        {.students = 12, .subjects = 3, .categories = 2, .assignments = 5, .standardsBased = true},
        {.students = 0, .subjects = 1, .categories = 1, .assignments = 1, .attendanceMarks = 0},
    };
    for (const ClassShape& shape : shapes) {
        SCOPED_TRACE(shape.students);
        auto doc = ClassGenerator::Generate(shape);
        // Taken before SettledBytes, which leaves the slot one step on; both of its writes start
        // from this value.
        const int slot = doc->m_file.backupSlot;
        const QByteArray bytes = SettledBytes(*doc);
        auto copy = Reread(bytes);
        ExpectSameBytesAgain(*copy, bytes, slot);
        EXPECT_FALSE(copy->IsModified());
        EXPECT_EQ(copy->m_studentCount, shape.students);
        EXPECT_EQ(copy->m_subjects.size(), std::size_t(shape.subjects));
        EXPECT_EQ(copy->SubjectInFront(), copy->m_subjects.front().get());
        EXPECT_EQ(copy->m_currentCategory, 0);
    }
}

TEST_F(ClassFileTest, EveryDocumentFieldOfTheFileReadsBack)
{
    auto doc = ClassGenerator::Generate({.students = 40, .categories = 2, .assignments = 3});
    FillDocumentFields(*doc);
    // These two flags live in the application state but travel in the class file. They are true
    // during the write and set to false before the read, so finding them true afterwards shows
    // that the read restored them.
    AppState::Global().autoSave = true;
    AppState::Global().autoCalculate = true;
    const QByteArray bytes = SettledBytes(*doc);
    AppState::Global().autoSave = false;
    AppState::Global().autoCalculate = false;

    auto copy = Reread(bytes);
    ExpectSameBytesAgain(*copy, bytes, 1);
    EXPECT_TRUE(AppState::Global().autoSave);
    EXPECT_TRUE(AppState::Global().autoCalculate);
    EXPECT_EQ(AppState::Global().fileVersion, QStringLiteral("1201"));
    EXPECT_EQ(copy->m_file.backupSlot, 2); // the write moved it on
    EXPECT_EQ(copy->m_reports.cityStateZip, QStringLiteral("Springfield"));
    EXPECT_EQ(copy->m_view.seatScreenHeight, 894);
    EXPECT_EQ(copy->m_attendance.codes, doc->m_attendance.codes);
    EXPECT_EQ(copy->m_seatArrangements.back()->m_smallSeats, 1);
    for (std::size_t j = 0; j < 40; ++j) {
        EXPECT_EQ(copy->m_students[j]->m_parentName, doc->m_students[j]->m_parentName);
        EXPECT_EQ(copy->m_students[j]->m_address, doc->m_students[j]->m_address);
    }
    const CGBStudentRecord& student = *copy->m_students.front();
    EXPECT_EQ(student.m_email2, QStringLiteral("second@example.org"));
    EXPECT_EQ(copy->m_students.front()->GetTermAverage(0, 0), QStringLiteral("87.5%"));
    ASSERT_FALSE(student.m_attendance.empty());
    EXPECT_EQ(student.m_attendance.front()->m_time, doc->m_students.front()->m_attendance.front()->m_time);
    EXPECT_EQ(student.m_attendance.front()->m_longDate, QStringLiteral("September 02, 2024"));
    const CGBCategory& category = *copy->m_subjects.front()->m_categories[1];
    EXPECT_EQ(category.m_dropCount, 1);
    EXPECT_EQ(category.Cell(0, 1)->m_late, 1);
    EXPECT_EQ(category.AssignRecord(0)->m_reportText, QStringLiteral("Chapter 1"));
    EXPECT_EQ(copy->m_subjects.front()->m_termWeights, (std::vector<std::uint32_t>{40, 60}));
}

TEST_F(ClassFileTest, FileStartsWithTheCommentCount)
{
    auto doc = ClassGenerator::Generate({.students = 2});
    const QByteArray bytes = Bytes(*doc);
    // The 35 standard comments give the count word 0x0023, stored low byte first as 23 00. The
    // third byte is the length of the first comment.
    EXPECT_EQ(bytes.left(3), QByteArray::fromHex("2300") + char(doc->m_reports.standardComments.front().size()));
}

TEST_F(ClassFileTest, CellsAreLinkedToTheirCategoryAfterReading)
{
    auto doc = ClassGenerator::Generate({.students = 4, .categories = 2, .assignments = 3});
    auto copy = Reread(Bytes(*doc));
    for (const auto& subject : copy->m_subjects) {
        for (const auto& category : subject->m_categories) {
            // The cells lie in one flat list and each knows its place in it through m_index. The
            // size is asserted first because a shorter list would let the loop pass without
            // looking at the cells that are absent.
            ASSERT_EQ(category->m_cells.size(), std::size_t(category->m_rowCount * category->m_columnCount));
            EXPECT_EQ(category->Document(), copy.get());
            for (std::size_t i = 0; i < category->m_cells.size(); ++i) {
                ASSERT_TRUE(category->m_cells[i]);
                EXPECT_EQ(category->m_cells[i]->Owner(), category.get());
                EXPECT_EQ(category->m_cells[i]->m_index, int(i));
            }
        }
    }
}

TEST_F(ClassFileTest, StandardsClassSharesTheRubricEntriesWithItsSubjects)
{
    auto doc = ClassGenerator::Generate({.students = 2, .subjects = 2, .standardsBased = true});
    auto copy = Reread(Bytes(*doc));
    ASSERT_EQ(copy->m_rubricScale.size(), 4u);
    // The scales are lists of pointers, so equal lists mean the very same entries and not just
    // entries of equal content.
    for (const auto& subject : copy->m_subjects)
        EXPECT_EQ(subject->m_gradeScale, copy->m_rubricScale);
    EXPECT_EQ(copy->m_rubricScale.front()->m_color, doc->m_rubricScale.front()->m_color);
}

TEST_F(ClassFileTest, SavingAdvancesTheBackupSlotAndWrapsAfterThree)
{
    auto doc = ClassGenerator::Generate({.students = 1});
    // Slots run from 0 to 3: starting at 2, the first write gives 3 and the second wraps round to
    // 0.
    doc->m_file.backupSlot = 2;
    Bytes(*doc);
    EXPECT_EQ(doc->m_file.backupSlot, 3);
    Bytes(*doc);
    EXPECT_EQ(doc->m_file.backupSlot, 0);
}

TEST_F(ClassFileTest, ReadingTellsNoWindowAndTouchesNoOtherClass)
{
    auto doc = ClassGenerator::Generate({.students = 3});
    const QByteArray bytes = Bytes(*doc);
    // The windows are declared before the documents that observe through them, so they are
    // destroyed after them.
    RecordingWindow window;
    RecordingWindow otherWindow;
    CGDoc read{AppState::Global()};
    read.SetObserver(&window);
    CGDoc other{AppState::Global()};
    other.SetObserver(&otherWindow);
    ASSERT_TRUE(read.ReadClassFile(bytes)) << read.LastError().toStdString();
    EXPECT_EQ(window.modified, 0);
    EXPECT_EQ(window.selectionsCleared, 0);
    EXPECT_FALSE(read.IsModified());
    EXPECT_EQ(otherWindow.modified + otherWindow.selectionsCleared + otherWindow.editsEnded, 0);
    EXPECT_FALSE(other.IsModified());
}

TEST_F(ClassFileTest, EveryTruncationFailsCleanly)
{
    // A points class with attendance, and a standards-based class of two subjects whose
    // scales are back references to the rubric, with a saved seating arrangement.
    auto points = ClassGenerator::Generate({.students = 2, .categories = 1, .assignments = 2, .attendanceMarks = 1});
    auto standards = ClassGenerator::Generate(
        {.students = 1, .subjects = 2, .categories = 1, .assignments = 1, .standardsBased = true, .attendanceMarks = 0});
    standards->m_seatArrangements.push_back(std::make_unique<CGBSeatArrangement>(2, 2, 0, 0));
    for (CGDoc* doc : {points.get(), standards.get()}) {
        const QByteArray bytes = Bytes(*doc);
        // Lengths from 0 up to one byte short of the whole are tried, each with a new document
        // that must end up without subjects, students or a subject in front. The test therefore
        // also demands that the reader needs the very last byte. The ASSERT stops at the first
        // length accepted and prints it.
        for (qsizetype size = 0; size < bytes.size(); ++size) {
            CGDoc copy{AppState::Global()};
            ASSERT_FALSE(copy.ReadClassFile(bytes.left(size))) << size;
            EXPECT_FALSE(copy.LastError().isEmpty());
            EXPECT_TRUE(copy.m_subjects.empty());
            EXPECT_TRUE(copy.m_students.empty());
            EXPECT_EQ(copy.SubjectInFront(), nullptr);
        }
        // The uncut bytes must read, which shows that the failures above come from the cut and not
        // from the class.
        EXPECT_TRUE(CGDoc(AppState::Global()).ReadClassFile(bytes));
    }
}

TEST_F(ClassFileTest, DeeplyNestedObjectsFailCleanly)
{
    // A subject whose category keeps a category among its spare cells, which keeps
    // another, and so on: far deeper than any class, and deep enough to exhaust the stack
    // of a reader that followed it.
    auto newClass = [](const char* name) {
        // Introduces a class the stream has not named yet: the tag FFFF, a zero word, the length
        // of the name as a word, then the name. The high byte of the length is fixed at 0, so the
        // name must stay below 256 characters.
        return QByteArray::fromHex("ffff0000") + char(std::strlen(name)) + char(0) + QByteArray(name);
    };
    const QByteArray emptyLists = QByteArray::fromHex("000000000000");
    // The stream opens with no standard comments (0000) and one subject (0100).
    QByteArray bytes = QByteArray::fromHex("0000" "0100") + newClass("CGBSubject") + QByteArray::fromHex("0100")
        + newClass("CGBCategory") + emptyLists + QByteArray::fromHex("0100");
    // Each level begins with the word 0x8003, a new object of known class number 3. Classes and
    // objects are numbered together from 1: CGBSubject, the subject, CGBCategory, its category; so
    // 3 is CGBCategory. The closing 0100 announces one more object, which the next level supplies.
    // At ten bytes a level this makes about 2 MB.
    for (int level = 0; level < 200000; ++level)
        bytes += QByteArray::fromHex("0380") + emptyLists + QByteArray::fromHex("0100");
    CGDoc doc{AppState::Global()};
    EXPECT_FALSE(doc.ReadClassFile(bytes));
    // The text is compared because the stream also ends too early: a bare failure would not show
    // that the depth limit stopped the reader.
    EXPECT_EQ(doc.LastError(), QStringLiteral("objects nested too deeply"));
}

TEST_F(ClassFileTest, ReadingAndWritingClearTheModifiedMarkerAndKeepTheGradesLatch)
{
    auto doc = ClassGenerator::Generate({.students = 2});
    doc->SubjectInFront()->m_gradesUpToDate = 1;
    // The second argument decides about the latch: false leaves it at 1 here, true clears it at
    // the end of the test.
    doc->SetModified(true, false);
    EXPECT_EQ(doc->SubjectInFront()->m_gradesUpToDate, 1);
    Archive out;
    doc->Serialize(out);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->SubjectInFront()->m_gradesUpToDate, 1);

    // The latch belongs to each subject: the subjects read start with theirs clear.
    CGDoc copy{AppState::Global()};
    // Marked as modified beforehand, so that the read has a marker to clear.
    copy.SetModified(true, false);
    ASSERT_TRUE(copy.ReadClassFile(out.TakeBytes()));
    EXPECT_FALSE(copy.IsModified());
    EXPECT_EQ(copy.SubjectInFront()->m_gradesUpToDate, 0);

    copy.SubjectInFront()->m_gradesUpToDate = 1;
    copy.SetModified(true, true);
    EXPECT_TRUE(copy.IsModified());
    EXPECT_EQ(copy.SubjectInFront()->m_gradesUpToDate, 0);
}

TEST_F(ClassFileTest, AClassWithAnExcludedCategoryReadsBackTheResultsItWasSavedWith)
{
    auto doc = ClassGenerator::Generate({.students = 4, .categories = 3, .assignments = 4});
    doc->m_decimalPlaces = 2;
    CGBCategory& first = *doc->SubjectInFront()->m_categories[1];
    first.Cell(0, 0)->SetText(QStringLiteral("7.25"));
    doc->SubjectInFront()->m_categories[2]->m_excluded = 1;
    // The cell and the exclusion were changed directly, so the grades are declared stale and the
    // write below works out the summary anew.
    doc->InvalidateGrades();
    const QByteArray bytes = doc->WriteClassFile();
    // The front category is the computed summary, so its cell texts are the results to compare.
    const auto texts = [](const CGDoc& d) {
        QStringList list;
        for (const auto& cell : d.m_subjects.front()->m_categories.front()->m_cells)
            list << cell->m_text;
        return list;
    };
    // Without a fraction among the results, decimals lost on the way would go unnoticed below.
    ASSERT_TRUE(texts(*doc).join(QString()).contains(QLatin1Char('.')));
    EXPECT_EQ(texts(*Reread(bytes)), texts(*doc));
}

// The marks, spare texts and percent texts of the cells travel in blocks of their own, each
// the run of every category of every subject in turn: a class of several subjects and
// categories, its cells marked unevenly, writes the bytes that writing block by block gave
// (their digest taken from that writer) and reads every cell's values back into the same cell.
TEST_F(ClassFileTest, TheCellsOfEveryCategoryWriteTheirBlocksInFileOrder)
{
    auto doc = ClassGenerator::Generate(
        {.students = 7, .subjects = 2, .categories = 3, .assignments = 4, .attendanceMarks = 2, .variant = 5});
    struct Values {
        std::uint8_t dropped, late, checkMark, incomplete;
        QString spare, percent;
        bool operator==(const Values&) const = default;
    };
    const auto cellValues = [](CGDoc& d) {
        std::vector<Values> values;
        for (const auto& subject : d.m_subjects) {
            for (const auto& category : subject->m_categories) {
                for (const auto& cell : category->m_cells)
                    values.push_back({cell->m_dropped, cell->m_late, cell->m_checkMark, cell->m_incomplete,
                        cell->SpareText(), cell->m_percentText.ToString()});
            }
        }
        return values;
    };
    int i = 0;
    for (const auto& subject : doc->m_subjects) {
        // Starts at 1 to leave out the summary at index 0.
        for (std::size_t k = 1; k < subject->m_categories.size(); ++k) {
            for (const auto& cell : subject->m_categories[k]->m_cells) {
                // The periods 5, 3, 7, 4 and 11 share no factor, so the marks fall in different
                // combinations from cell to cell. Cell 15, for example, is dropped, incomplete and
                // has the text "spare 15", but is neither late nor check-marked. A value that
                // lands in a neighbouring cell therefore shows.
                cell->m_dropped = i % 5 == 0;
                cell->m_late = i % 3 == 1;
                cell->m_checkMark = i % 7 == 2;
                cell->m_incomplete = i % 4 == 3;
                if (i % 11 == 4)
                    cell->SetSpareText(QStringLiteral("spare %1").arg(i));
                ++i;
            }
        }
    }
    const int slot = doc->m_file.backupSlot;
    const QByteArray bytes = SettledBytes(*doc);
    // Reading back alone would also pass if writer and reader changed the order together; the
    // fixed digest catches that. It depends on the generated class too, so a change to what
    // ClassGenerator makes of this shape alters it as well.
    EXPECT_EQ(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString(), "922435d5606d7706280b99188c7bb91bb3c4f0cff22facd7646c75b65d4d538d");
    auto copy = Reread(bytes);
    EXPECT_TRUE(cellValues(*copy) == cellValues(*doc));
    ExpectSameBytesAgain(*copy, bytes, slot);
}
