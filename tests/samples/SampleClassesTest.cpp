/*
 * Checks the built-in sample classes from making them in memory to installing them on disk. A
 * sample is made, saved, opened in a fresh document and calculated before its marks are read, so
 * the values checked have been through the class file. Other tests fill a folder, rerun the same
 * call and compare the lists of files written, which shows that names already present are left
 * alone. Each test creates its TestEnvironment first, which supplies the folder, profile and
 * prompt used here, while the application state is the shared AppState::Global().
 */
#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/FormatHelpers.h"
#include "model/CGBSubject.h"
#include "samples/SampleClasses.h"
#include "support/FileSizeLimit.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

using Kind = SampleClasses::Kind;

// Tallies over all the cells of a subject. One cell can add to both, since lateness is a flag and
// an excuse is the cell's text.
struct Marks {
    int late = 0;
    int excused = 0;
};

Marks CountMarks(const CGBSubject& subject)
{
    Marks marks;
    // Starts at 1 because category 0 holds the overall results, as the test below reads them, and
    // not marks given to students.
    for (std::size_t k = 1; k < subject.m_categories.size(); ++k) {
        for (const auto& cell : subject.m_categories[k]->m_cells) {
            // Cells may be null, so the pointer is tested first. The condition groups as (cell &&
            // late) ? 1 : 0.
            marks.late += cell && cell->m_late ? 1 : 0;
            // Only the exact lowercase text "e" counts as excused.
            marks.excused += cell && cell->m_text == QLatin1String("e") ? 1 : 0;
        }
    }
    return marks;
}

// Each sample is written as a class file, opened again as File Open reads it, and
// calculated: every student has an overall result, and the class carries what it promises.
TEST(SampleClasses, EachOpensCalculatesAndCarriesItsGradingSystem)
{
    TestEnvironment env;
    for (const SampleClasses::Sample& sample : SampleClasses::All()) {
        SCOPED_TRACE(sample.fileName.toStdString());
        const std::unique_ptr<CGDoc> made = SampleClasses::Make(AppState::Global(), sample.kind);
        ASSERT_NE(made, nullptr);
        const QString path = QDir(env.dir()).filePath(sample.fileName);
        ASSERT_TRUE(made->OnSaveDocument(path));
        // A second document, so that nothing checked below can come from the memory of the one
        // that was saved.
        CGDoc doc{AppState::Global()};
        ASSERT_TRUE(doc.OnOpenDocument(path)) << doc.LastError().toStdString();
        doc.CalculateAllSubjects();

        // Stops the test here on a wrong count, because the next line dereferences the subject in
        // front.
        ASSERT_EQ(doc.m_subjects.size(), 1u);
        const CGBSubject& subject = *doc.SubjectInFront();
        EXPECT_EQ(subject.m_weighted != 0, sample.kind == Kind::Weighted);
        EXPECT_EQ(doc.m_standardsBased, sample.kind == Kind::StandardsBased);
        EXPECT_EQ(doc.m_previousTermCount, sample.kind == Kind::Weighted ? 1 : 0);
        EXPECT_GE(subject.m_categoryCount, 3);
        // Fatal on mismatch, as this count bounds the loop over the rows of the overall column.
        ASSERT_EQ(doc.m_studentCount, 10);
        for (int r = 0; r < doc.m_studentCount; ++r) {
            const CGBCellRecord* overall = subject.Category(0)->Cell(r, 0);
            ASSERT_NE(overall, nullptr);
            EXPECT_GT(TextToDouble(overall->m_text), 0) << "row " << r << ": " << overall->m_text.ToString().toStdString();
        }
        const Marks marks = CountMarks(subject);
        // Lower bounds, so a sample may gain late or excused marks without breaking the test.
        EXPECT_GE(marks.late, 3);
        EXPECT_GE(marks.excused, 2);
        EXPECT_TRUE(env.prompt().Messages().empty());
    }
}

// The weighted class carries each student's first-semester average, counted at half.
TEST(SampleClasses, TheWeightedClassCarriesTheFirstSemester)
{
    TestEnvironment env;
    const std::unique_ptr<CGDoc> doc = SampleClasses::Make(AppState::Global(), Kind::Weighted);
    ASSERT_NE(doc, nullptr);
    // Two equal weights, 50 of 100 each: one for the earlier semester and one for the current
    // term.
    EXPECT_EQ(doc->SubjectInFront()->m_termWeights, (std::vector<std::uint32_t>{50, 50}));
    EXPECT_EQ(doc->m_info.termName, QStringLiteral("Second Semester"));
    for (const auto& student : doc->m_students)
        EXPECT_GT(TextToDouble(student->GetTermAverage(0, 0)), 0) << student->m_name.toStdString();
}

// Puts a file that is no class file under the second sample's name and fills the folder twice. The
// first run has to write around it, the second has nothing left to write.
TEST(SampleClasses, WritingNeverReplacesAFile)
{
    TestEnvironment env;
    const QString folder = QDir(env.dir()).filePath(QStringLiteral("classes/new"));
    const QString kept = QDir(folder).filePath(SampleClasses::All()[1].fileName);
    // The folder is two levels deep and QFile does not create directories, so the path must exist
    // before the file is opened.
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile mine(kept);
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("the teacher's own");
    // Closing flushes the text to disk before the samples are written, and lets the same QFile be
    // opened again for reading.
    mine.close();

    const SampleClasses::Written first = SampleClasses::WriteMissing(AppState::Global(), folder);
    EXPECT_TRUE(first.error.isEmpty());
    // Three samples less the one whose name is taken.
    EXPECT_EQ(first.files.size(), 2);
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readAll(), QByteArray("the teacher's own"));
    EXPECT_TRUE(SampleClasses::WriteMissing(AppState::Global(), folder).files.isEmpty());
}

// A write that stops half way, whether it fails (a full disk) or the program is killed
// (here by going past the file size limit), leaves no sample under its name: the welcome
// never offers a cut-off class, and the next start writes every sample whole.
TEST(SampleClasses, AWriteStoppedHalfWayLeavesNoSample)
{
    TestEnvironment env;
    // Half the size of one sample's bytes, built in memory. The limit applies to each file and not
    // to their total, so at least this sample cannot be written whole.
    const rlim_t half = rlim_t(SampleClasses::Make(AppState::Global(), Kind::TotalPoints)->WriteClassFile().size() / 2);
    const struct {
        const char* name;
        bool killed;
    } cases[] = {{"failed", false}, {"killed", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own folder; otherwise the samples completed by the first would leave
        // the second nothing to write.
        const QString folder = QDir(env.dir()).filePath(QString::fromLatin1(c.name));
        if (c.killed) {
            // The block runs in a child process, so the lowered limit and the kill do not reach
            // the test itself. Only the soft limit changes, and SIGXFSZ is set to its default
            // action so that passing the limit ends the process instead of returning a write
            // error. If the child gets through without that signal, the expectation fails.
            EXPECT_EXIT(
                {
                    rlimit limit{};
                    ::getrlimit(RLIMIT_FSIZE, &limit);
                    limit.rlim_cur = half;
                    ::setrlimit(RLIMIT_FSIZE, &limit);
                    std::signal(SIGXFSZ, SIG_DFL);
                    SampleClasses::WriteMissing(AppState::Global(), folder);
                },
                testing::KilledBySignal(SIGXFSZ), "");
        } else {
            // Confined to this branch, because the retry below has to succeed without the limit.
            const FileSizeLimit disk(half);
            EXPECT_FALSE(SampleClasses::WriteMissing(AppState::Global(), folder).error.isEmpty());
        }
        // Looks only at names ending in .mkb, so a leftover under another kind of name would not
        // fail here.
        EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("*.mkb")}, QDir::Files).isEmpty());
        const SampleClasses::Written next = SampleClasses::WriteMissing(AppState::Global(), folder);
        EXPECT_TRUE(next.error.isEmpty()) << next.error.toStdString();
        // All three are written, so whatever the stopped run left behind does not count as a
        // sample already present.
        EXPECT_EQ(next.files.size(), 3);
    }
}

// At start-up the samples go to the class folder until the teacher has been offered them.
TEST(SampleClasses, InstalledIntoTheClassFolderUntilOffered)
{
    TestEnvironment env;
    const QString folder = QDir(env.dir()).filePath(QStringLiteral("My Classes"));
    // Stored with native separators and a trailing one, while the checks use the plain path; both
    // must lead to the same folder.
    env.profile().Set(ProfileKey::LastClassFolder, QDir::toNativeSeparators(folder) + QDir::separator());
    // With the flag at 1 nothing is written and even the folder is not created.
    env.profile().Set(ProfileKey::DontOpenSample, 1);
    EXPECT_TRUE(SampleClasses::InstallAtStart(AppState::Global(), env.profile()).files.isEmpty());
    EXPECT_FALSE(QDir(folder).exists());

    // The folder still does not exist at this point, so the install has to create it as well.
    env.profile().Set(ProfileKey::DontOpenSample, 0);
    const SampleClasses::Written written = SampleClasses::InstallAtStart(AppState::Global(), env.profile());
    EXPECT_TRUE(written.error.isEmpty());
    EXPECT_EQ(written.files.size(), 3);
    for (const SampleClasses::Sample& sample : SampleClasses::All())
        EXPECT_TRUE(QFile::exists(QDir(folder).filePath(sample.fileName)));
}

} // namespace
