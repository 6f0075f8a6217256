/*
 * Builds class files for chosen format versions and checks what CGDoc makes of them. SmallClass
 * supplies the records, Extras the values for the appended blocks, and OldFile joins them:
 * records, then the header with the version text, then the blocks that version has. A test changes
 * the source class or the extras, builds the bytes and reads them, expecting either certain values
 * or a clean failure. Many blocks hold one entry per cell, column or student without a count, so
 * their lengths must agree with the records. The literals in the blocks are repeated in the tests'
 * expectations.
 */
#include "document/CGDoc.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBAttendanceRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/CStringArray.h"
#include "platform/Archive.h"
#include "records/AttendanceCodes.h"
#include "records/CGBAttendanceCategory.h"
#include "records/CGBAttendanceCellRecord.h"
#include "support/ClassBuilder.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

// Class files of older versions, written byte by byte in the tests: the records through
// their own layouts, the header and every appended block by hand, in file order, each
// block only when the file's version has it.

namespace {

// One subject "Math" whose category "Tests" has the columns Q1 (maximum 10) and Q2
// (maximum 20) and two students: row 0 scored 8 and B, row 1 excused and 15.
std::unique_ptr<CGDoc> SmallClass()
{
    auto doc = std::make_unique<CGDoc>(AppState::Global());
    doc->m_info.className = QStringLiteral("Algebra");
    doc->m_info.termName = QStringLiteral("Fall");
    doc->m_studentCount = 2;
    doc->MakeEmptyStudentRows(2);
    doc->m_students[0]->SetName(QStringLiteral("Lee, Ann"));
    doc->m_students[1]->SetName(QStringLiteral("Diaz, Sam"));
    for (int i = 0; i < 35; ++i)
        doc->m_reports.standardComments.append(QStringLiteral("Comment %1").arg(i));
    auto subject = std::make_unique<CGBSubject>();
    subject->m_name = QStringLiteral("Math");
    // This leaves the computed summary at index 0 and "Tests" at index 1, the positions the rest
    // of the code relies on.
    subject->SetUpCategories({{QStringLiteral("Tests"), QStringLiteral("2"), {}, false}}, *doc);
    subject->m_gradeScale = DefaultLetterScale();
    // The subject lives on the heap, so moving its pointer into the list afterwards does not
    // change the address the document was given here.
    doc->ShowSubject(*subject);
    doc->m_subjects.push_back(std::move(subject));
    doc->m_subjectCount = 1;
    CGBCategory& tests = *doc->m_subjects[0]->m_categories[1];
    // Header cells run row by row: the two column names at 0 and 1, their maximums at 2 and 3.
    const char* texts[] = {"Q1", "Q2", "10", "20"};
    for (int i = 0; i < 4; ++i)
        tests.m_headerCells[std::size_t(i)]->SetText(QString::fromLatin1(texts[i]));
    const char* scores[] = {"8", "B", "e", "15"};
    // Score cells also run row by row, at index row * 2 + column: "e" at index 2 is the second
    // student's Q1. The uncurved text is set to the same value as the text.
    for (int i = 0; i < 4; ++i) {
        tests.m_cells[std::size_t(i)]->SetText(QString::fromLatin1(scores[i]));
        tests.m_cells[std::size_t(i)]->SetUncurvedText(QString::fromLatin1(scores[i]));
    }
    doc->WriteClassFile(); // the records settle their character limits
    return doc;
}

// What the hand-written blocks put into the file.
struct Extras {
    // The defaults describe an intact file for SmallClass: one address per student, one percent
    // text per score cell, and no month names because the class has no attendance months. Tests
    // change a field before building to vary or break a block.
    QStringList emails = {QStringLiteral("ann@example.org"), QStringLiteral("sam@example.org")};
    QStringList attendanceCodes = {QStringLiteral("Abs")};
    std::uint8_t standardsMarker = 0;
    // One list per student: two earlier averages for the first, one for the second. Files before
    // 700 carry both lists, while the 700 block uses the first list only.
    QStringList legacyAverages[2] = {{QStringLiteral("88.0%"), QStringLiteral("91.0%")}, {QStringLiteral("70.0%")}};
    QStringList monthNames;
    std::vector<std::uint16_t> meetingDays = {0, 1, 1, 1, 1, 1, 0};
    // Seconds since 1970: 05:00 UTC on 2 September 2024, the day the read mark must show as
    // "September 02, 2024".
    std::int64_t markTime = 1725253200; // the student's one attendance mark
    // Must match the score cells: 8 of 10 is 80 percent and 15 of 20 is 75, B stands for 85.5 on
    // the letter scale, and the excused "e" stays a letter.
    QStringList percents = {QStringLiteral("80.0000"), QStringLiteral("85.5000"), QStringLiteral("e"), QStringLiteral("75.0000")};
    int backupSlot = 2;
    std::uint16_t nameColumnWidth = 125;
    std::uint16_t headerStudentCount = 2;
    int previousTermCount = 1;
};

// What the class file writer makes of the class as it stands (a save would first bring
// the computed summary up to date).
QByteArray Written(CGDoc& doc)
{
    Archive ar;
    doc.Serialize(ar);
    return ar.TakeBytes();
}

class OldFile
{
public:
    // The class and the extras are held by reference, so both must outlive the builder. Callers
    // create it and call Build in one expression.
    OldFile(CGDoc& doc, const Extras& extras)
        : m_doc(doc)
        , m_extras(extras)
    {
    }

    QByteArray Build(const QString& versionText, bool previousTerms)
    {
        // Text that is no number gives 0, so "old" is treated like "0". Both, and "-1" too, lie
        // below 600, the lowest block version, and get no numbered block.
        const int version = versionText.toInt();
        Archive ar;
        Records(ar);
        Header(ar, versionText, previousTerms);
        // The list is in file order, which is not version order: 701 stands before 700, so sorting
        // it would move bytes. Version 829 gets the blocks up to 805. Version 699 gets 600 and 606
        // and then, if it has previous terms, the legacy averages in the place of the 700 block.
        for (const auto& [blockVersion, write] : Blocks()) {
            if (version >= blockVersion)
                write(ar);
            else if (blockVersion == 700 && previousTerms)
                LegacyAverages(ar); // where the term block stands in later files
        }
        return ar.TakeBytes();
    }

private:
    CGBCategory& Tests() { return *m_doc.m_subjects[0]->m_categories[1]; }
    CGBCategory& Summary() { return *m_doc.m_subjects[0]->m_categories[0]; }

    void Records(Archive& ar)
    {
        // The calls follow the file's order: comments, subjects, students, seating and a last,
        // empty list. Null entries are handed to WriteObject as they are, which is how the tests
        // make files with missing records.
        ar.IoTextList(m_doc.m_reports.standardComments);
        ar.WriteCount(std::uint32_t(m_doc.m_subjects.size()));
        for (auto& subject : m_doc.m_subjects)
            ar.WriteObject(subject.get());
        ar.WriteCount(std::uint32_t(m_doc.m_students.size()));
        for (auto& student : m_doc.m_students)
            ar.WriteObject(student.get());
        m_doc.m_seating.Serialize(ar);
        ar.WriteCount(0);
    }

    void Header(Archive& ar, const QString& version, bool previousTerms)
    {
        // The version text stands behind the records, so a reader going through the stream has met
        // every subject and student before it learns the version.
        ar.WriteText(version);
        ar.WriteFloat(55.0f); // deficiency cut-off
        ar.WriteDword(1024);  // seat screen width
        ar.WriteByte(0);
        ar.WriteByte(0);      // standards-based
        ar.WriteWord(35);
        ar.WriteWord(m_extras.nameColumnWidth);
        // Repeats what the student list already says; HeaderCountsGiveWayToTheRecords sets it to 7
        // to show that the list wins.
        ar.WriteWord(m_extras.headerStudentCount);
        // In files below version 700 this byte is 1 exactly when the legacy averages follow. The
        // 700 block is written whatever it says.
        ar.WriteByte(previousTerms ? 1 : 0);
        ar.WriteFloat(91.0f); // proficiency cut-off
        ar.WriteDword(0);
        ar.WriteByte(1);      // curve rounds to wholes
        ar.WriteText(QStringLiteral("Algebra"));
        ar.WriteText(QStringLiteral("555-0100"));
        ar.WriteText({});
        ar.WriteText(QStringLiteral("Fall"));
        ar.WriteText({});
        ar.WriteByte(1);      // auto save
        ar.WriteByte(0);      // auto calculate
        ar.WriteDword(16);    // seat font height
    }

    void LegacyAverages(Archive& ar)
    {
        for (const QStringList& averages : m_extras.legacyAverages) {
            // IoTextList takes a list it may change, and the extras are const here, so a copy is
            // passed.
            QStringList copy = averages;
            ar.IoTextList(copy);
        }
    }

    // Each score cell as the reader sees it: a missing one is an empty cell by then.
    void EachScoreCell(const std::function<void(CGBCellRecord&)>& f)
    {
        // A null cell still gets its entry in the block, but a cell removed from the end of the
        // list gets none. Each block written through here thus has as many entries as the file has
        // cells, which keeps the bytes after it in place.
        for (auto& cell : Tests().m_cells) {
            CGBCellRecord empty;
            f(cell ? *cell : empty);
        }
    }

    std::vector<std::pair<int, std::function<void(Archive&)>>> Blocks()
    {
        // Each pair holds the lowest version that has the block and the function that writes it.
        // The functions reach into the first subject only when called, so a class without subjects
        // can still be built at version 0.
        return {
            {600, [this](Archive& ar) {
                 QStringList emails = m_extras.emails;
                 ar.IoTextList(emails);
             }},
            {606, [](Archive& ar) {
                 ar.WriteCount(4);
                 // Parent name and address take turns, student by student, so the second student's
                 // address is the fourth text.
                 for (const char* text : {"Pat Lee", "1 Elm St", "Kim Diaz", "2 Oak St"})
                     ar.WriteText(QString::fromLatin1(text));
             }},
            {701, [this](Archive& ar) { EachScoreCell([&](CGBCellRecord& cell) { ar.WriteText(cell.m_text + QLatin1Char('*')); }); }},
            {700, [this](Archive& ar) {
                 // The first student has one list of averages, the second a count of zero, and the
                 // two term weights follow. The second text of that list is what GetTermAverage(0,
                 // 1) must return.
                 ar.WriteDword(std::uint32_t(m_extras.previousTermCount));
                 CStringArray averages;
                 averages.m_strings = m_extras.legacyAverages[0];
                 ar.WriteCount(1);
                 ar.WriteObject(&averages);
                 ar.WriteCount(0);
                 ar.WriteCount(2);
                 ar.WriteDword(40);
                 ar.WriteDword(60);
             }},
            {704, [](Archive& ar) {
                 ar.WriteText(QStringLiteral("SEC-7"));
                 ar.WriteText(QStringLiteral("3"));
             }},
            {710, [this](Archive& ar) {
                 // The drop count of the category, then one byte per score cell; just cell 2 is
                 // marked as dropped.
                 ar.WriteWord(1);
                 EachScoreCell([&](CGBCellRecord& cell) { ar.WriteByte(cell.m_index == 2 ? 1 : 0); });
             }},
            {711, [this](Archive& ar) {
                 // Cell 3 is marked here and again in the 805 block, so after a full read it must
                 // carry both m_late and m_checkMark.
                 EachScoreCell([&](CGBCellRecord& cell) { ar.WriteByte(cell.m_index == 3 ? 1 : 0); });
                 ar.WriteByte(1);
             }},
            {750, [this](Archive& ar) {
                 ar.WriteByte(1); // attendance set up
                 ar.WriteByte(1); // excuse-empty asked
                 ar.WriteByte(0); // excuse empty categories
                 // One time without a count, for the single attendance record of the class. With
                 // no such record, or with two, the bytes behind it would be read out of step.
                 ar.WriteInt64(m_extras.markTime);
                 QStringList names = m_extras.monthNames;
                 ar.IoTextList(names);
                 ar.WriteCount(std::uint32_t(m_extras.meetingDays.size()));
                 for (std::uint16_t day : m_extras.meetingDays)
                     ar.WriteWord(day);
                 ar.WriteCount(0);
                 for (auto& record : Tests().m_assignRecords)
                     ar.WriteText(record ? record->m_spareText : QString());
             }},
            {753, [](Archive& ar) {
                 ar.WriteByte(1);
                 ar.WriteText(QStringLiteral("ann2@example.org"));
                 ar.WriteText({});
             }},
            {760, [](Archive& ar) { ar.WriteByte(1); }},
            {770, [](Archive& ar) { ar.WriteByte(0); }},
            {780, [](Archive& ar) { ar.WriteByte(1); }},
            {781, [](Archive& ar) { ar.WriteByte(1); }},
            {782, [](Archive& ar) { ar.WriteByte(0); }},
            {805, [this](Archive& ar) { EachScoreCell([&](CGBCellRecord& cell) { ar.WriteByte(cell.m_index == 3 ? 1 : 0); }); }},
            {830, [this](Archive& ar) {
                 // Three runs without counts: summary cells, score cells, header cells. The score
                 // texts come from the extras, so a test that shortens the cell list has to
                 // shorten them as well. A missing header cell still gets an empty text.
                 for (auto& cell : Summary().m_cells)
                     ar.WriteText(cell->m_percentText);
                 for (const QString& percent : m_extras.percents)
                     ar.WriteText(percent);
                 for (auto& header : Tests().m_headerCells)
                     ar.WriteText(header ? header->m_percentText : QString());
             }},
            {840, [](Archive& ar) { ar.WriteDword(1); }},
            {841, [](Archive& ar) {
                 ar.WriteByte(1);
                 ar.WriteByte(0);
             }},
            {850, [this](Archive& ar) {
                 // A negative slot goes out as its unsigned pattern, -1 as FFFFFFFF, which lets a
                 // test put values outside 0 to 3 into the file.
                 ar.WriteDword(std::uint32_t(m_extras.backupSlot));
                 ar.WriteByte(0);
             }},
            {851, [](Archive& ar) {
                 ar.WriteByte(1);
                 ar.WriteByte(0);
             }},
            {900, [](Archive& ar) { ar.WriteText(QStringLiteral("web-key")); }},
            {901, [](Archive& ar) {
                 for (const char* text : {"Chapter 1", "", "", ""})
                     ar.WriteText(QString::fromLatin1(text));
                 ar.WriteText(QStringLiteral("Works hard."));
                 ar.WriteText({});
             }},
            {902, [](Archive& ar) {
                 ar.WriteCount(1);
                 ar.WriteText(QStringLiteral("extra"));
                 ar.WriteCount(0);
             }},
            {903, [](Archive& ar) { ar.WriteByte(0); }},
            {950, [](Archive& ar) { ar.WriteByte(0); }},
            {1000, [this](Archive& ar) {
                 QStringList codes = m_extras.attendanceCodes;
                 ar.IoTextList(codes);
                 ar.WriteByte(m_extras.standardsMarker);
                 ar.WriteCount(0);
                 ar.WriteByte(1);
             }},
            {1040, [this](Archive& ar) {
                 ar.WriteDword(700);
                 EachScoreCell([&](CGBCellRecord& cell) { ar.WriteByte(cell.m_index == 0 ? 1 : 0); });
             }},
            {1060, [](Archive& ar) {
                 // Nine texts numbered from 0; the last, "Report 8", must arrive in cityStateZip.
                 for (int i = 0; i < 9; ++i)
                     ar.WriteText(QStringLiteral("Report %1").arg(i));
             }},
            {1111, [](Archive& ar) {
                 ar.WriteText(QStringLiteral("Late twice"));
                 ar.WriteText({});
             }},
            {1200, [this](Archive& ar) {
                 // Three numbers for each grade of the scale, so the length of the block depends
                 // on the source class. The first number of the first grade is what must read back
                 // as m_color 0xFF.
                 for (std::size_t i = 0; i < m_doc.m_subjects[0]->m_gradeScale.size(); ++i) {
                     ar.WriteDword(i == 0 ? 0xFF : 0);
                     ar.WriteDword(0);
                     ar.WriteDword(0);
                 }
             }},
            {1201, [](Archive& ar) { ar.WriteByte(0); }},
        };
    }

    CGDoc& m_doc;
    const Extras& m_extras;
};

class ClassFileVersionsTest : public ::testing::Test
{
protected:
    ClassFileVersionsTest()
        : source(SmallClass())
    {
        // The 750 block writes exactly one mark time, so the class needs exactly one attendance
        // record to go with it.
        source->m_students[0]->m_attendance.push_back(std::make_unique<CGBAttendanceRecord>());
    }

    QByteArray File(const QString& version, bool previousTerms = false)
    {
        return OldFile(*source, extras).Build(version, previousTerms);
    }

    std::unique_ptr<CGDoc> Open(const QByteArray& bytes)
    {
        auto doc = std::make_unique<CGDoc>(AppState::Global());
        EXPECT_TRUE(doc->ReadClassFile(bytes)) << doc->LastError().toStdString();
        return doc;
    }

    void ExpectDamaged(const QByteArray& bytes)
    {
        // A failed read has to leave an error text and no subjects, so nothing half-read remains
        // in the document.
        CGDoc doc{AppState::Global()};
        EXPECT_FALSE(doc.ReadClassFile(bytes));
        EXPECT_FALSE(doc.LastError().isEmpty());
        EXPECT_TRUE(doc.m_subjects.empty());
    }

    CGBCategory& Tests(CGDoc& doc) { return *doc.m_subjects[0]->m_categories[1]; }

    // Members are constructed in the order of declaration, so env is ready before SmallClass runs
    // for source.
    TestEnvironment env;
    Extras extras;
    std::unique_ptr<CGDoc> source;
};

} // namespace

TEST_F(ClassFileVersionsTest, Version1201ReadsEveryBlockAndIsWrittenByteForByte)
{
    const QByteArray bytes = File(QStringLiteral("1201"));
    auto doc = Open(bytes);
    EXPECT_EQ(doc->m_students[0]->m_email, QStringLiteral("ann@example.org"));
    EXPECT_EQ(doc->m_students[1]->m_address, QStringLiteral("2 Oak St"));
    EXPECT_EQ(doc->m_students[0]->GetTermAverage(0, 1), QStringLiteral("91.0%"));
    EXPECT_EQ(doc->m_students[0]->m_attendance[0]->m_longDate, QStringLiteral("September 02, 2024"));
    EXPECT_EQ(doc->m_subjects[0]->m_termWeights, (std::vector<std::uint32_t>{40, 60}));
    EXPECT_EQ(doc->m_info.period, QStringLiteral("3"));
    CGBCategory& tests = Tests(*doc);
    EXPECT_EQ(tests.m_dropCount, 1);
    EXPECT_EQ(tests.m_cells[2]->m_dropped, 1);
    EXPECT_EQ(tests.m_cells[3]->m_late, 1);
    EXPECT_EQ(tests.m_cells[3]->m_checkMark, 1);
    EXPECT_EQ(tests.m_cells[0]->m_incomplete, 1);
    // The star was added by the 701 block, which tells this text apart from the cell's own "B".
    EXPECT_EQ(tests.m_cells[1]->SpareText(), QStringLiteral("B*"));
    EXPECT_EQ(tests.m_cells[1]->m_percentText, QStringLiteral("85.5000"));
    EXPECT_EQ(tests.AssignRecord(0)->m_reportText, QStringLiteral("Chapter 1"));
    EXPECT_EQ(doc->m_decimalPlaces, 1);
    EXPECT_EQ(doc->m_file.backupSlot, 2);
    EXPECT_EQ(doc->m_file.autoBackup, 0);
    EXPECT_EQ(doc->m_attendance.codes, QStringList{QStringLiteral("Abs")});
    EXPECT_EQ(doc->m_reports.showSubjectAverages, 1);
    EXPECT_EQ(doc->m_reports.cityStateZip, QStringLiteral("Report 8"));
    EXPECT_EQ(doc->m_students[0]->m_infractions, QStringLiteral("Late twice"));
    EXPECT_EQ(doc->m_subjects[0]->m_gradeScale[0]->m_color, 0xFFu);
    EXPECT_EQ(doc->m_subjects[0]->m_selectedForReports, 0);
    EXPECT_TRUE(AppState::Global().autoSave);
    EXPECT_FALSE(AppState::Global().autoCalculate);

    // This build writes the same bytes, the backup slot moved on by the write.
    doc->m_file.backupSlot = 1;
    EXPECT_EQ(Written(*doc), bytes);
}

TEST_F(ClassFileVersionsTest, HeaderCountsGiveWayToTheRecords)
{
    extras.nameColumnWidth = 50;
    extras.headerStudentCount = 7;
    auto doc = Open(File(QStringLiteral("1201")));
    // The width of 50 in the file comes back as 75, and the count of 7 gives way to the two
    // student records.
    EXPECT_EQ(doc->m_view.nameColumnWidth, 75);
    EXPECT_EQ(doc->m_studentCount, 2);
    EXPECT_EQ(Tests(*doc).m_rowCount, 2);
}

TEST_F(ClassFileVersionsTest, Version829RecomputesPercentTextsWithItsOwnScale)
{
    // Version 829 ends before the 830 block, so the percent texts are not in the file. The reader
    // has to work them out from scores, maximums and the letter scale, and must arrive at the same
    // four texts: 8 of 10 gives 80.0000, 15 of 20 gives 75.0000.
    auto doc = Open(File(QStringLiteral("829")));
    CGBCategory& tests = Tests(*doc);
    QStringList percents;
    for (const auto& cell : tests.m_cells)
        percents << cell->m_percentText;
    EXPECT_EQ(percents, extras.percents);
    // From here on, values whose blocks come after version 829 must have their defaults, even
    // where the later blocks would say otherwise: the 840 block would make this 1.
    EXPECT_EQ(doc->m_decimalPlaces, 0);
    EXPECT_EQ(tests.m_cells[3]->m_checkMark, 1); // the recomputation keeps the marks
    EXPECT_EQ(tests.m_cells[0]->m_incomplete, 0);
    EXPECT_EQ(doc->m_file.backupSlot, 0);
    EXPECT_EQ(doc->m_file.autoBackup, 1);
    EXPECT_EQ(doc->m_file.offerShortcut, 1);
    EXPECT_TRUE(doc->m_info.webClassKey.isEmpty());
    EXPECT_EQ(doc->m_attendance.codes, DefaultAttendanceCodes());
    EXPECT_EQ(doc->m_subjects[0]->m_selectedForReports, 1);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(ClassFileVersionsTest, FilesBefore700TakeTheirLegacyTermAverages)
{
    for (const QString& version : {QStringLiteral("699"), QStringLiteral("0"), QStringLiteral("old"), QStringLiteral("-1")}) {
        SCOPED_TRACE(version.toStdString());
        auto doc = Open(File(version, true));
        EXPECT_EQ(doc->m_students[0]->GetTermAverage(0, 0), QStringLiteral("88.0%"));
        EXPECT_EQ(doc->m_students[0]->GetTermAverage(0, 1), QStringLiteral("91.0%"));
        EXPECT_EQ(doc->m_students[1]->GetTermAverage(0, 0), QStringLiteral("70.0%"));
        // Files this old have no weights to read, so the subject gets a single weight of 50.
        EXPECT_EQ(doc->m_subjects[0]->m_termWeights, (std::vector<std::uint32_t>{50}));
        EXPECT_TRUE(Tests(*doc).m_cells[0]->SpareText().isEmpty());
        EXPECT_TRUE(doc->m_info.sectionId.isEmpty());
        EXPECT_EQ(Tests(*doc).m_cells[1]->m_percentText, QStringLiteral("85.5000"));
        EXPECT_EQ(doc->m_excuseEmptyCategories, 1);
        // After reading, the application state names the current version and not the one found in
        // the file.
        EXPECT_EQ(AppState::Global().fileVersion, QStringLiteral("1201"));
    }
}

TEST_F(ClassFileVersionsTest, Version700HasTheTermBlockWithoutTheSpareTexts)
{
    // The 700 block is present while the 701 block, which would stand before it, is not. A reader
    // that took the 701 block for granted would use the term data up as spare texts.
    auto doc = Open(File(QStringLiteral("700")));
    EXPECT_EQ(doc->m_previousTermCount, 1);
    EXPECT_EQ(doc->m_subjects[0]->m_termWeights, (std::vector<std::uint32_t>{40, 60}));
    EXPECT_TRUE(Tests(*doc).m_cells[0]->SpareText().isEmpty());
}

TEST_F(ClassFileVersionsTest, ABackupSlotOutsideTheFourLettersReadsAsTheFirst)
{
    // With the backup folder set to the class's own folder, a copy without a letter would
    // be the class file itself, overwritten by the edits that closing did not save.
    const QString path = QDir(env.dir()).filePath(QStringLiteral("Math.mkb"));
    env.profile().WriteString(QStringLiteral("BackupString"), QStringLiteral("Path"), env.dir());
    for (const int slot : {4, 7, -1, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(slot);
        extras.backupSlot = slot;
        const QByteArray bytes = File(QStringLiteral("1201"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        // Closing flushes the buffered bytes to disk before the document opens the same path.
        file.close();
        CGDoc doc{AppState::Global()};
        ASSERT_TRUE(doc.OnOpenDocument(path)) << doc.LastError().toStdString();
        EXPECT_EQ(doc.m_file.backupSlot, 0);
        // The file itself switches the automatic backup off, so it is turned on here for closing
        // to make a copy.
        doc.m_file.autoBackup = 1;
        doc.m_info.className = QStringLiteral("Discarded edit");
        doc.OnCloseDocument();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The unsaved class name must not reach the class file; the copy goes to Math_A.mkb, A
        // being the letter of slot 0.
        EXPECT_EQ(file.readAll(), bytes);
        file.close();
        EXPECT_TRUE(QFile::exists(QDir(env.dir()).filePath(QStringLiteral("Math_A.mkb"))));
    }
}

TEST_F(ClassFileVersionsTest, DamagedStructuresFailCleanly)
{
    struct Case {
        const char* name;
        std::function<void(CGDoc&, Extras&)> damage;
        const char* version;
    };
    // Each case names the version at which its damage matters. Those at "0" have no blocks, so the
    // damage lies in the records alone, and the block writers, which need an intact first subject,
    // are not run.
    const Case cases[] = {
        {"month names without months", [](CGDoc&, Extras& e) { e.monthNames = {QStringLiteral("September")}; }, "1201"},
        {"five meeting days", [](CGDoc&, Extras& e) { e.meetingDays = {1, 1, 1, 1, 1}; }, "1201"},
        {"a negative number of earlier periods", [](CGDoc&, Extras& e) { e.previousTermCount = -1; }, "1201"},
        {"a million earlier periods", [](CGDoc&, Extras& e) { e.previousTermCount = 1000000; }, "1201"},
        {"a short cell list in an old file", [](CGDoc& d, Extras& e) {
             // The same shortened list is accepted in a file of version 1201, where it is filled
             // with empty cells; at 829 it must fail.
             d.m_subjects[0]->m_categories[1]->m_cells.pop_back();
             e.percents.pop_back();
         }, "829"},
        {"an attendance month among the categories", [](CGDoc& d, Extras&) {
             auto month = std::make_unique<CGBAttendanceCategory>();
             d.m_subjects[0]->m_categories.push_back(std::move(month));
         }, "1201"},
        {"an attendance day among the score cells", [](CGDoc& d, Extras&) {
             d.m_subjects[0]->m_categories[1]->m_cells[0] = std::make_unique<CGBAttendanceCellRecord>();
         }, "1201"},
        {"a class without subjects", [](CGDoc& d, Extras&) { d.m_subjects.clear(); }, "0"},
        {"a missing subject", [](CGDoc& d, Extras&) { d.m_subjects.push_back(nullptr); }, "0"},
        {"a subject without its summary", [](CGDoc& d, Extras&) { d.m_subjects[0]->m_categories.clear(); }, "0"},
        {"a missing student", [](CGDoc& d, Extras&) { d.m_students.push_back(nullptr); }, "0"},
        {"fewer e-mail addresses than students", [](CGDoc&, Extras& e) { e.emails.pop_back(); }, "600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The damage alters the class itself, so each case starts from a new one. The attendance
        // record is added as the fixture does for its own source.
        auto doc = SmallClass();
        doc->m_students[0]->m_attendance.push_back(std::make_unique<CGBAttendanceRecord>());
        Extras damaged;
        c.damage(*doc, damaged);
        ExpectDamaged(OldFile(*doc, damaged).Build(QString::fromLatin1(c.version), false));
    }
}

TEST_F(ClassFileVersionsTest, OneObjectInTwoOwningListsFails)
{
    // The writer writes a record of one owner in full wherever it stands, so the damaged
    // file is made by hand: the first header cell, a copy of the first score cell, becomes
    // a reference back to a record read before (the subject, the stream's first object).
    CGBCategory& tests = *source->m_subjects[0]->m_categories[1];
    auto header = std::move(tests.m_headerCells[0]);
    // For the length of one write, two owning pointers hold the same cell, so that its fields
    // appear twice in the file.
    tests.m_headerCells[0].reset(tests.m_cells[0].get());
    QByteArray bytes = File(QStringLiteral("1201"));
    // The borrowed pointer must be let go before the real header cell is put back: the assignment
    // would otherwise delete the score cell that m_cells still owns.
    tests.m_headerCells[0].release();
    tests.m_headerCells[0] = std::move(header);

    // What precedes the fields when a class first appears in a stream: the tag, a zero word and
    // the name length, 0d00 for 13 letters. Cutting it off the cell written alone leaves just the
    // fields to search for.
    const QByteArray classHeader = QByteArray::fromHex("ffff" "0000" "0d00") + QByteArray("CGBCellRecord");
    Archive cellAlone;
    cellAlone.WriteObject(tests.m_cells[0].get());
    const QByteArray fields = cellAlone.Bytes().mid(classHeader.size());
    const qsizetype first = bytes.indexOf(fields);
    const qsizetype second = bytes.indexOf(fields, first + 1);
    // A failed search returns -1, so these checks make sure both places were found before any
    // bytes are replaced.
    ASSERT_GT(first, 0);
    ASSERT_GT(second, first);
    ASSERT_EQ(bytes.mid(second - 2, 2), bytes.mid(first - 2, 2)); // both new cells of one class
    // The two bytes before the fields are the class tag. Tag and fields together give way to the
    // word 2: classes and objects share one numbering from 1, with the class CGBSubject as 1 and
    // the subject as 2. The subject is already owned by the document's list, so the header cell
    // would be its second owner.
    bytes.replace(second - 2, 2 + fields.size(), QByteArray::fromHex("0200"));

    CGDoc doc{AppState::Global()};
    EXPECT_FALSE(doc.ReadClassFile(bytes));
    EXPECT_TRUE(doc.LastError().contains(QStringLiteral("second owner"))) << doc.LastError().toStdString();
    EXPECT_TRUE(doc.m_subjects.empty());
}

TEST_F(ClassFileVersionsTest, ShortCellListOfACurrentFileIsFilledWithEmptyCells)
{
    Tests(*source).m_cells.pop_back();
    // The percent texts come from the extras and not from the cells, so one has to go as well. A
    // fourth text would shift all that follows it.
    extras.percents.pop_back();
    auto doc = Open(File(QStringLiteral("1201")));
    CGBCategory& tests = Tests(*doc);
    ASSERT_EQ(tests.m_cells.size(), 4u);
    ASSERT_TRUE(tests.m_cells[3]);
    EXPECT_TRUE(tests.m_cells[3]->m_text.isEmpty());
    EXPECT_EQ(tests.m_cells[3]->Owner(), &tests);
    EXPECT_EQ(tests.m_cells[3]->m_index, 3);
}

TEST_F(ClassFileVersionsTest, MissingRecordsOfTheSummaryAreSkipped)
{
    CGBCategory& summary = *source->m_subjects[0]->m_categories[0];
    // Null entries in the summary go into the file as missing objects.
    summary.m_assignRecords.push_back(nullptr);
    summary.m_headerCells.push_back(nullptr);
    const QByteArray bytes = File(QStringLiteral("1201"));
    auto doc = Open(bytes);
    EXPECT_EQ(doc->m_subjects[0]->m_categories[0]->m_assignRecords.size(), 1u);
    doc->m_file.backupSlot = 1;
    // Equal bytes show that the gaps are kept as gaps, whereas a category of scores gets its
    // missing records made up.
    EXPECT_EQ(Written(*doc), bytes);
}

TEST_F(ClassFileVersionsTest, MissingRecordsAreMadeUpAndTheColumnsFollowTheHeaderCells)
{
    // The local name hides the fixture's member, hence this->source on the right.
    CGBCategory& source = Tests(*this->source);
    source.m_cells[1].reset();
    source.m_headerCells[2].reset();
    source.m_assignRecords[0].reset();
    // A wrong column count on purpose: four header cells in two rows mean two columns, and the
    // reader must go by them.
    source.m_columnCount = 7;
    auto doc = Open(File(QStringLiteral("1201")));
    CGBCategory& tests = Tests(*doc);
    EXPECT_EQ(tests.m_columnCount, 2);
    for (const auto* list : {&tests.m_cells, &tests.m_headerCells}) {
        ASSERT_EQ(list->size(), 4u);
        for (std::size_t i = 0; i < list->size(); ++i) {
            ASSERT_TRUE((*list)[i]) << i;
            EXPECT_EQ((*list)[i]->Owner(), &tests);
            EXPECT_EQ((*list)[i]->m_index, int(i));
        }
    }
    EXPECT_TRUE(tests.m_cells[1]->m_text.isEmpty());
    EXPECT_EQ(tests.m_cells[2]->m_text, QStringLiteral("e"));
    ASSERT_TRUE(tests.AssignRecord(0));
    // The record was missing from the file, yet the 901 block still holds its report text, so it
    // has to be made up before that block is read.
    EXPECT_EQ(tests.AssignRecord(0)->m_reportText, QStringLiteral("Chapter 1"));
}

TEST_F(ClassFileVersionsTest, CodesAndStandardsMarkerOfThe1000Block)
{
    extras.attendanceCodes.clear();
    // The header byte for standards still says 0, so the marker in the 1000 block alone turns the
    // class into a standards-based one.
    extras.standardsMarker = 1;
    auto doc = Open(File(QStringLiteral("1201")));
    EXPECT_EQ(doc->m_attendance.codes, DefaultAttendanceCodes()); // the profile's, when the file has none
    EXPECT_TRUE(doc->m_standardsBased);
    EXPECT_EQ(doc->m_subjects[0]->m_gradeScale, doc->m_rubricScale); // the rubric, here empty
}
