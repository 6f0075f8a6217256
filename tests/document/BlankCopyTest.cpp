/*
 * Exercises the saves that turn an open class into the start of a new one: a clone, a blank copy
 * with chosen parts carried over, and a new grading period. When such a save succeeds, the open
 * document itself becomes the new class, so the tests look at it as well as at the file. When it
 * fails or is refused, the document must be as it was, which is checked by comparing the bytes a
 * save would write before and after. The fixture supplies a saved class and its bytes; the last
 * two tests build classes of two subjects and look at the results calculated for the new class.
 */
#include "bench/ClassGenerator.h"
#include "document/CGDoc.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "support/RecordingWindow.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

class BlankCopyTest : public ::testing::Test
{
protected:
    BlankCopyTest()
        : doc(ClassGenerator::Generate({.students = 30, .categories = 2, .assignments = 4}))
    {
        // These fields get values other than zero before the save, so that a test can see whether
        // a copy clears or keeps them.
        doc->m_subjects[0]->m_categories[1]->m_dropCount = 2;
        doc->m_hasPreviousTerms = 1;
        doc->m_previousTermCount = 1;
        // The save also gives the document its path, which the failure tests expect to find
        // unchanged. EXPECT is used because ASSERT cannot return from a constructor.
        EXPECT_TRUE(doc->DoSave(Path(QStringLiteral("Math.mkb"))));
        original = ReadAll(Path(QStringLiteral("Math.mkb")));
    }

    QString Path(const QString& name) const { return QDir(env.dir()).filePath(name); }
    static QByteArray ReadAll(const QString& path)
    {
        // A file that cannot be opened gives empty bytes and no failure of its own; the comparison
        // with the expected bytes has to show it.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The class's bytes as a save from the given slot would write them.
    QByteArray Content(int slot)
    {
        doc->m_file.backupSlot = slot;
        QByteArray bytes = doc->WriteClassFile();
        // Set once more so that the document ends on the given slot whatever the write did to it.
        // Two calls with the same slot can then be compared byte for byte.
        doc->m_file.backupSlot = slot;
        return bytes;
    }
    // Index 0 is the subject's summary of calculated results, so index 1 is the first category
    // with scores of its own.
    CGBCategory& Category(CGDoc& d) { return *d.m_subjects[0]->m_categories[1]; }

    // Must stay ahead of doc: members are built in the order of declaration and destroyed in
    // reverse, so the environment is there for the whole life of the document.
    TestEnvironment env;
    std::unique_ptr<CGDoc> doc;
    QByteArray original;
};

} // namespace

TEST_F(BlankCopyTest, CloneIsAnEmptyCopyOfTheStructure)
{
    Category(*doc).AssignRecord(1)->m_spareText = QStringLiteral("kept only with the assignments");
    RecordingWindow pane;
    doc->SetObserver(&pane);
    ASSERT_TRUE(doc->SaveClone(Path(QStringLiteral("Math(Clone).mkb")))) << doc->LastError().toStdString();
    EXPECT_EQ(pane.modified, 0);
    EXPECT_EQ(ReadAll(Path(QStringLiteral("Math.mkb"))), original);

    CGDoc clone{AppState::Global()};
    ASSERT_TRUE(clone.OnOpenDocument(Path(QStringLiteral("Math(Clone).mkb"))));
    // The file read back and the document still open go through the same checks, since both must
    // be the same blank class.
    for (CGDoc* d : {&clone, doc.get()}) {
        ASSERT_EQ(d->m_students.size(), 30u);
        for (std::size_t row = 0; row < 30; ++row) {
            EXPECT_TRUE(d->m_students[row]->m_name.isEmpty());
            EXPECT_TRUE(d->m_students[row]->m_attendance.empty());
            // Seats are numbered from 1 in row order: row 0 has seat 1 and row 29 has seat 30.
            EXPECT_EQ(d->m_students[row]->m_seat, int(row + 1));
        }
        CGBCategory& category = Category(*d);
        // The four columns stay although their headers and cells are emptied: the clone keeps the
        // shape of a category and drops its contents.
        EXPECT_EQ(category.m_columnCount, 4);
        EXPECT_EQ(category.m_dropCount, 0);
        for (const auto& cell : category.m_cells)
            EXPECT_TRUE(cell->m_text.isEmpty());
        for (const auto& header : category.m_headerCells)
            EXPECT_TRUE(header->m_text.isEmpty());
        EXPECT_TRUE(category.AssignRecord(0)->m_reportText.isEmpty());
        EXPECT_TRUE(category.AssignRecord(1)->m_spareText.isEmpty());
        EXPECT_TRUE(d->m_attendanceMonths.empty());
        EXPECT_TRUE(d->m_attendance.monthNames.isEmpty());
        EXPECT_EQ(d->m_attendance.setUp, 0);
        EXPECT_EQ(d->m_hasPreviousTerms, 0);
        EXPECT_EQ(d->m_previousTermCount, 0);
        EXPECT_FALSE(d->IsModified());
    }
    // The open document is now the new class, and its switches are back to normal.
    EXPECT_EQ(doc->GetPathName(), Path(QStringLiteral("Math(Clone).mkb")));
    EXPECT_EQ(doc->m_blank.blankCopy, 0);
    EXPECT_EQ(doc->m_blank.carryNames, 0);
}

TEST_F(BlankCopyTest, FailedBlankCopyLeavesTheOpenClassUnchanged)
{
    const int slot = doc->m_file.backupSlot;
    const QByteArray before = Content(slot);
    // Marked as modified so that a failed save which cleared the mark would be noticed; the user's
    // changes are still unsaved at that point.
    doc->SetModified(true, false);
    // The folder does not exist, so the file cannot be written.
    EXPECT_FALSE(doc->SaveClone(Path(QStringLiteral("no such folder/Math(Clone).mkb"))));
    EXPECT_FALSE(doc->LastError().isEmpty());
    EXPECT_EQ(doc->GetPathName(), Path(QStringLiteral("Math.mkb")));
    EXPECT_TRUE(doc->IsModified());
    // Has to be checked before Content is called again, because Content sets the slot itself and
    // would hide a change.
    EXPECT_EQ(doc->m_file.backupSlot, slot);
    EXPECT_EQ(Content(slot), before);
    EXPECT_EQ(doc->m_blank.blankCopy, 0);
    EXPECT_EQ(ReadAll(Path(QStringLiteral("Math.mkb"))), original);
}

TEST_F(BlankCopyTest, CarriedNamesKeepTheStudentsAndClearTheScores)
{
    // Copied before the save, which changes this same document in place.
    const QString name = doc->m_students[4]->m_name;
    ASSERT_TRUE(doc->SaveBlankCopy(Path(QStringLiteral("Math(Term1).mkb")), {.names = true}));
    EXPECT_EQ(doc->m_students[4]->m_name, name);
    // Unlike the clone, which sets the drop count to 0, a copy that carries names keeps the 2 from
    // the fixture.
    EXPECT_EQ(Category(*doc).m_dropCount, 2);
    for (const auto& cell : Category(*doc).m_cells)
        EXPECT_TRUE(cell->m_text.isEmpty());
    EXPECT_FALSE(doc->m_attendanceMonths.empty()); // names carried: attendance stays
}

TEST_F(BlankCopyTest, CarriedAssignmentsKeepTheColumns)
{
    const QString id = Category(*doc).HeaderCell(0, 1)->m_text;
    // Only the assignments are asked for, so headers and report texts stay while scores and
    // student names go.
    ASSERT_TRUE(doc->SaveBlankCopy(Path(QStringLiteral("Math(Term1).mkb")), {.assignments = true}));
    EXPECT_EQ(Category(*doc).HeaderCell(0, 1)->m_text, id);
    EXPECT_EQ(Category(*doc).AssignRecord(0)->m_reportText, QStringLiteral("Chapter 1"));
    EXPECT_TRUE(Category(*doc).Cell(0, 0)->m_text.isEmpty());
    EXPECT_TRUE(doc->m_students[0]->m_name.isEmpty());
}

TEST_F(BlankCopyTest, FailedNewGradingPeriodKeepsTheEarlierPeriods)
{
    // Differs from the weights passed below, so weights left over from the failed save would show.
    doc->m_subjects[0]->m_termWeights = {50, 50};
    EXPECT_FALSE(doc->SaveNewGradingPeriod(Path(QStringLiteral("no such folder/Math(Term2).mkb")),
        {.names = true, .averages = true}, {{30, 30, 140}}));
    EXPECT_EQ(doc->m_previousTermCount, 1);
    EXPECT_EQ(doc->m_hasPreviousTerms, 1);
    EXPECT_EQ(doc->m_subjects[0]->m_termWeights, (std::vector<std::uint32_t>{50, 50}));
    // One earlier period is already counted and sits at index 0, so the average of the period
    // being closed would have gone to index 1.
    EXPECT_TRUE(doc->m_students[0]->GetTermAverage(0, 1).isEmpty());
}

TEST_F(BlankCopyTest, NewGradingPeriodCarriesEachStudentsAverage)
{
    CGBCategory& category = Category(*doc);
    // Set to percents so that the return to points in the new class can be seen below.
    category.m_displayMode = DISPLAY_PERCENTS;
    // Takes away the fixture's earlier period, which makes this the first one to be closed: its
    // average then goes to index 0 and the count goes from 0 to 1.
    doc->m_hasPreviousTerms = 0;
    doc->m_previousTermCount = 0;
    // The fields above were set directly, so the grades are marked out of date by hand before they
    // are calculated.
    doc->InvalidateGrades();
    doc->CalculateGrades(false);
    const CGBCategory& summary = *doc->m_subjects[0]->m_categories[0];
    const QString average = summary.Cell(3, 1)->m_text; // overall percent of a total-points subject
    // With an empty average, the comparison after the save would pass even if nothing had been
    // carried.
    ASSERT_FALSE(average.isEmpty());

    ASSERT_TRUE(doc->SaveNewGradingPeriod(Path(QStringLiteral("Math(Term2).mkb")), {.averages = true}, {{40, 60}}))
        << doc->LastError().toStdString();
    EXPECT_EQ(doc->m_hasPreviousTerms, 1);
    EXPECT_EQ(doc->m_previousTermCount, 1);
    EXPECT_EQ(doc->m_subjects[0]->m_termWeights, (std::vector<std::uint32_t>{40, 60}));
    EXPECT_EQ(doc->m_students[3]->GetTermAverage(0, 0), average);
    EXPECT_FALSE(doc->m_students[3]->m_name.isEmpty()); // averages carry the names
    EXPECT_EQ(Category(*doc).m_displayMode, DISPLAY_POINTS);
    EXPECT_TRUE(Category(*doc).Cell(3, 0)->m_text.isEmpty());
}

TEST_F(BlankCopyTest, GradeTotalsAreRefusedWhileACategoryDropsLowScores)
{
    Category(*doc).m_dropLowest = 1;
    // Taken after the drop setting is changed, so that the later comparison covers only what the
    // refused save did.
    const int slot = doc->m_file.backupSlot;
    const QByteArray before = Content(slot);
    EXPECT_FALSE(doc->SaveNewGradingPeriod(Path(QStringLiteral("Math(Term1).mkb")), {.totals = true}));
    EXPECT_EQ(doc->LastError(), QStringLiteral("Saving grade totals is not compatble with dropping low scores."));
    // The refusal comes before anything is written, so no file is left under the new name.
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("Math(Term1).mkb"))));
    EXPECT_EQ(doc->GetPathName(), Path(QStringLiteral("Math.mkb")));
    EXPECT_EQ(Content(slot), before);

    // Averages drop nothing from what they carry.
    EXPECT_TRUE(doc->SaveNewGradingPeriod(Path(QStringLiteral("Math(Term2).mkb")), {.averages = true}))
        << doc->LastError().toStdString();
}

// The summaries read back from a blank copy hold the results of the class before it was
// blanked: the new class must not keep them as its own.
TEST(BlankCopyResults, TheNewClassIsCalculatedAgain)
{
    TestEnvironment env;
    const struct {
        const char* name;
        std::function<bool(CGDoc&, const QString&)> save;
        // Indices into the class's two subjects. A new grading period starts on 0 to make its move
        // to the last subject visible; the clone starts on 1, so that a fall back to the first
        // subject would show.
        std::size_t currentBefore;
        std::size_t currentAfter;
        std::uint8_t upToDate; // New Grading Period calculates every subject of the new class at once
    } cases[] = {
        // New Grading Period ends on the last subject, Clone keeps the subject shown.
        {"new grading period", [](CGDoc& d, const QString& path) { return d.SaveNewGradingPeriod(path, {.names = true}); }, 0, 1, 1},
        {"clone", [](CGDoc& d, const QString& path) { return d.SaveClone(path); }, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = ClassGenerator::Generate({.students = 6, .subjects = 2, .categories = 2, .assignments = 3});
        doc->ShowSubject(*doc->m_subjects[c.currentBefore]);
        ASSERT_TRUE(doc->DoSave(QDir(env.dir()).filePath(QStringLiteral("Two.mkb"))));
        ASSERT_TRUE(c.save(*doc, QDir(env.dir()).filePath(QStringLiteral("Two(Copy).mkb")))) << doc->LastError().toStdString();
        EXPECT_EQ(doc->SubjectInFront(), doc->m_subjects[c.currentAfter].get());
        EXPECT_EQ(doc->m_rebuildPanes, 1);
        // What was read is replaced: at once, or by the next calculation.
        for (const auto& subject : doc->m_subjects)
            EXPECT_EQ(subject->m_gradesUpToDate, c.upToDate);
    }
}

TEST(BlankCopyResults, NewGradingPeriodShowsTheResultsOfTheNewPeriod)
{
    TestEnvironment env;
    auto doc = ClassGenerator::Generate({.students = 6, .subjects = 2, .categories = 2, .assignments = 3});
    ASSERT_TRUE(doc->DoSave(QDir(env.dir()).filePath(QStringLiteral("Two.mkb"))));
    ASSERT_TRUE(doc->SaveNewGradingPeriod(QDir(env.dir()).filePath(QStringLiteral("Two(Term1).mkb")), {.names = true}));
    for (const auto& subject : doc->m_subjects) {
        const CGBCategory& summary = *subject->m_categories[0];
        // Reads the summary's cells at each call, so the same lambda serves before and after the
        // recalculation.
        auto texts = [&] {
            QStringList list;
            for (const auto& cell : summary.m_cells)
                list << cell->m_text;
            return list;
        };
        // Kept before anything is recalculated: these are the texts the save itself left in the
        // summary.
        const QStringList shown = texts();
        // CalculateGrades is not told which subject to work on, so the subject is brought to the
        // front first.
        doc->ShowSubject(*subject);
        // Without this the grades could count as up to date and be left alone, and the texts would
        // be compared with themselves.
        doc->InvalidateGrades();
        doc->CalculateGrades(false);
        EXPECT_EQ(shown, texts()) << subject->m_name.toStdString();
    }
}
