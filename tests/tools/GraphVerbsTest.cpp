/*
 * Runs the graph and curve verbs on a saved class. Graphs are checked through the JSON they write,
 * and curving through a round trip: the class is curved into one file, restored from that file
 * into another, and the scores of all three are compared. Choices outside the class must stop a
 * verb before it writes its output.
 */
#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"
#include "model/FormatHelpers.h"
#include "MarklowToolFixture.h"
#include "platform/AppState.h"
#include "support/FileBytes.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

// The graph verb writes what the graph shows: one group per letter, counting students.
TEST_F(MarklowToolTest, GraphWritesTheGroupsOfTheGraph)
{
    const QString in = SavedClass(QStringLiteral("Math.mkb"));
    const QString out = Path(QStringLiteral("graph.json"));
    const Run run = Tool({QStringLiteral("graph"), QStringLiteral("assignment-bar"), in, out, QStringLiteral("--category"),
        QStringLiteral("2"), QStringLiteral("--column"), QStringLiteral("3")});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const QJsonObject json = QJsonDocument::fromJson(FileBytes(out)).object();
    EXPECT_EQ(json.value(QStringLiteral("kind")).toString(), QStringLiteral("assignment-bar"));
    EXPECT_TRUE(json.value(QStringLiteral("title")).toString().contains(QStringLiteral(" \n")));
    // The first value of each group is its number of students, and a missing value reads as 0. The
    // saved class has five students, so a total above 5 would mean that someone was counted in two
    // groups.
    double students = 0;
    for (const QJsonValue group : json.value(QStringLiteral("groups")).toArray())
        students += group.toObject().value(QStringLiteral("values")).toArray().at(0).toDouble();
    EXPECT_GT(students, 0);
    EXPECT_LE(students, 5);
}

// Choices count from 1: a 0 is refused naming its option, a column the class lacks stops at
// the program's message, and nothing is written either way.
TEST_F(MarklowToolTest, GraphAndCurveRefuseChoicesTheClassDoesNotHave)
{
    const QString in = SavedClass(QStringLiteral("Math.mkb"));
    const QString out = Path(QStringLiteral("out"));
    Run run = Tool({QStringLiteral("curve"), in, out, QStringLiteral("--column"), QStringLiteral("0"),
        QStringLiteral("--factor"), QStringLiteral("0.5")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("--column")) << run.err.constData();
    run = Tool({QStringLiteral("graph"), QStringLiteral("student-progress"), in, out, QStringLiteral("--student"),
        QStringLiteral("0")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("--student")) << run.err.constData();
    // 9 is a proper number counted from 1, so it passes the check that refused 0 and is turned
    // down only against the class, which gives 3 instead of 2.
    run = Tool({QStringLiteral("graph"), QStringLiteral("assignment-pie"), in, out, QStringLiteral("--column"),
        QStringLiteral("9")});
    EXPECT_EQ(run.exitCode, 3);
    // The three runs share this path, so one check at the end covers them all.
    EXPECT_FALSE(QFile::exists(out));
}

// Curving and restoring from the tool gives back the class's scores as they were typed,
// a number perhaps in the tool's format (8 as 8.0).
TEST_F(MarklowToolTest, CurveThenRestoreGivesBackTheScoresAsTyped)
{
    const QString in = SavedClass(QStringLiteral("Math.mkb"));
    const QString curved = Path(QStringLiteral("curved.mkb"));
    const QString restored = Path(QStringLiteral("restored.mkb"));
    Run run = Tool({QStringLiteral("curve"), in, curved, QStringLiteral("--column"), QStringLiteral("2"),
        QStringLiteral("--factor"), QStringLiteral("0.5")});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_TRUE(run.out.startsWith("Uncurved Distribution:")) << run.out.constData();
    // Restoring starts from the curved file and not from the first one, so the scores as typed
    // have to be saved in the class along with the curved ones.
    run = Tool({QStringLiteral("curve"), curved, restored, QStringLiteral("--column"), QStringLiteral("2"),
        QStringLiteral("--restore")});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();

    CGDoc original{AppState::Global()};
    CGDoc back{AppState::Global()};
    CGDoc changed{AppState::Global()};
    ASSERT_TRUE(original.OnOpenDocument(in) && back.OnOpenDocument(restored) && changed.OnOpenDocument(curved));
    int curvedCells = 0;
    for (int row = 0; row < int(original.m_students.size()); ++row) {
        // Column 2 of the tool is index 1 here, and as no --category was given, the scores curved
        // are those of category 1.
        const QString typed = original.m_subjects[0]->Category(1)->Cell(row, 1)->m_text;
        const QString restored = back.m_subjects[0]->Category(1)->Cell(row, 1)->m_text;
        // Text that is not a number has to come back exactly. Only for a number is equal value
        // enough, and the test for numeric text comes first so that two different words are not
        // compared as numbers.
        EXPECT_TRUE(restored == typed || (IsNumericText(typed) && TextToDouble(restored) == TextToDouble(typed)))
            << typed.toStdString() << " came back as " << restored.toStdString();
        curvedCells += changed.m_subjects[0]->Category(1)->Cell(row, 1)->m_text != typed;
    }
    // If the curve had changed nothing, the comparison above would pass without proving anything,
    // so at least one score must differ in the curved class.
    EXPECT_GT(curvedCells, 0);
}
