#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "MarklowToolFixture.h"
#include "platform/AppState.h"
#include "support/FileBytes.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The files of that name anywhere under the folder.
QStringList FilesNamed(const QString& folder, const QString& name)
{
    QStringList found;
    QDirIterator it(folder, {name}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

} // namespace

// New Grading Period from the tool: the new class carries the names and the totals and
// takes the class information given; the old file stays.
TEST_F(MarklowToolTest, NewPeriodWritesTheBlankCopyChosen)
{
    const QString in = SavedClass(QStringLiteral("Math.mkb"));
    const QByteArray before = FileBytes(in);
    const QString out = Path(QStringLiteral("Math(Term1).mkb"));
    const Run run = Tool({QStringLiteral("new-period"), in, out, QStringLiteral("--carry"), QStringLiteral("names,totals"),
        QStringLiteral("--term"), QStringLiteral("Spring"), QStringLiteral("--answers"), QStringLiteral("no")});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_TRUE(run.err.contains("new class for web reporting")) << run.err.constData();

    CGDoc original{AppState::Global()};
    ASSERT_TRUE(original.OnOpenDocument(in));
    CGDoc period{AppState::Global()};
    ASSERT_TRUE(period.OnOpenDocument(out));
    EXPECT_EQ(period.m_info.termName, QStringLiteral("Spring"));
    EXPECT_EQ(period.m_students[2]->GetName(), original.m_students[2]->GetName());
    const CGBCategory& category = *period.m_subjects[0]->Category(1);
    EXPECT_TRUE(category.Cell(2, 0)->m_text.ToString().endsWith(QStringLiteral(".00"))) << category.Cell(2, 0)->m_text.ToString().toStdString();
    EXPECT_TRUE(category.Cell(2, 1)->m_text.isEmpty());
    EXPECT_TRUE(period.m_info.webClassKey.isEmpty());
    QFile file(in);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

// Where the program stops at a message the tool stops too, and writes nothing.
TEST_F(MarklowToolTest, NewPeriodStopsWhereTheProgramWould)
{
    const QString in = SavedClass(QStringLiteral("Math.mkb"));
    const QString out = Path(QStringLiteral("out.mkb"));
    const struct {
        QStringList options;
        const char* message;
    } cases[] = {
        {{QStringLiteral("--carry"), QStringLiteral("averages"), QStringLiteral("--term-weights"), QStringLiteral("50,40")},
            "Term Weights must total 100% for each semester"},
        // No weights given: the program's message, not a silent stop.
        {{QStringLiteral("--carry"), QStringLiteral("averages")}, "Term Weights must total 100% for each semester"},
    };
    for (const auto& c : cases) {
        const Run run = Tool(QStringList{QStringLiteral("new-period"), in, out} + c.options);
        EXPECT_EQ(run.exitCode, 3) << run.err.constData();
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.constData();
        EXPECT_FALSE(QFile::exists(out));
    }
    EXPECT_EQ(Tool({QStringLiteral("new-period"), in, out, QStringLiteral("--carry"), QStringLiteral("totals,averages")}).exitCode, 2);
}

// Clone writes the empty copy; closing a class writes its backup copy.
TEST_F(MarklowToolTest, CloneAndCloseWriteTheirFiles)
{
    const QString in = SavedClass(QStringLiteral("Math.mkb"));
    const Run cloned = Tool({QStringLiteral("clone"), in, Path(QStringLiteral("Copy.mkb")), QStringLiteral("--class-name"),
        QStringLiteral("Algebra")});
    ASSERT_EQ(cloned.exitCode, 0) << cloned.err.constData();
    EXPECT_TRUE(cloned.err.contains("Cloning will create an empty copy of this class.")) << cloned.err.constData();
    CGDoc copy{AppState::Global()};
    ASSERT_TRUE(copy.OnOpenDocument(Path(QStringLiteral("Copy.mkb"))));
    EXPECT_EQ(copy.m_info.className, QStringLiteral("Algebra"));
    EXPECT_FALSE(copy.m_info.webClassKey.isEmpty());
    EXPECT_TRUE(copy.m_students[0]->GetName().isEmpty());
    EXPECT_EQ(copy.m_students.size(), 5u);

    const Run closed = Tool({QStringLiteral("close"), in});
    ASSERT_EQ(closed.exitCode, 0) << closed.err.constData();
    // The class was saved once (slot 0), so its file holds slot 1: the copy is "_B".
    const QStringList backups = FilesNamed(env.dir(), QStringLiteral("Math_B.mkb"));
    ASSERT_EQ(backups.size(), 1);
    EXPECT_TRUE(backups[0].contains(QStringLiteral("Marklow Backup"))) << backups[0].toStdString();
    CGDoc backup{AppState::Global()};
    EXPECT_TRUE(backup.OnOpenDocument(backups[0]));
    EXPECT_EQ(backup.m_file.backupSlot, 2);
}
