/*
 * Runs the built marklow-tool as a separate program and checks its exit code, its two output
 * streams and the files it leaves. The tests save a generated class in the fixture's folder, pass
 * its path to Tool, and read the result back as a class, as JSON or as a web page. The refusal
 * tests send tables of commands through one loop, which also checks that no output file appeared.
 * The two calc tests work the same class out in the test's own process for comparison, so
 * AppState::Global must first read the same settings as the tool does.
 */
#include "bench/ClassGenerator.h"
#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "platform/Profile.h"
#include "support/BuiltProgram.h"
#include "support/ClassBuilder.h"
#include "support/HelpKinds.h"
#include "support/TestEnvironment.h"
#include "MarklowToolFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

// Resaving must change nothing in the class but the backup slot, which moves on with each save.
TEST_F(MarklowToolTest, ResaveWritesAClassThatOpensAgain)
{
    const QString in = SavedClass(QStringLiteral("in.mkb"));
    const Run run = Tool({QStringLiteral("resave"), in, Path(QStringLiteral("out.mkb"))});
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    CGDoc original{AppState::Global()};
    CGDoc resaved{AppState::Global()};
    ASSERT_TRUE(original.OnOpenDocument(in));
    ASSERT_TRUE(resaved.OnOpenDocument(Path(QStringLiteral("out.mkb"))));
    // The slot runs from 0 to 3 and wraps, so after 3 comes 0.
    EXPECT_EQ(resaved.m_file.backupSlot, (original.m_file.backupSlot + 1) % 4);
    // The slot is the one difference expected. With it made equal, the two classes must write out
    // to identical bytes, which covers fields that no check names singly.
    resaved.m_file.backupSlot = original.m_file.backupSlot;
    EXPECT_EQ(resaved.WriteClassFile(), original.WriteClassFile());
}

TEST_F(MarklowToolTest, DumpPrintsTheClassAsJson)
{
    const Run run = Tool({QStringLiteral("dump"), SavedClass(QStringLiteral("in.mkb"))});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    // Output that is not valid JSON gives an empty object here, so both checks below would fail
    // instead of passing unnoticed.
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(json.value(QStringLiteral("className")).toString(), QStringLiteral("Generated 1"));
    EXPECT_EQ(json.value(QStringLiteral("students")).toArray().size(), 5);
}

TEST_F(MarklowToolTest, FileThatDoesNotOpenOrSaveGivesOneLineAndAnError)
{
    QFile bad(Path(QStringLiteral("bad.mkb")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The length is passed because the data holds a zero byte, at which a plain C string would
    // end.
    bad.write("\x23\x00\x05", 3);
    // The file must be closed before the tool runs, or its bytes might still sit in this process's
    // buffer.
    bad.close();
    // Four ways to fail: a damaged file read by either verb, a file that is not there, and a good
    // class whose output folder does not exist.
    const QStringList commands[] = {{QStringLiteral("dump"), Path(QStringLiteral("bad.mkb"))},
        {QStringLiteral("resave"), Path(QStringLiteral("bad.mkb")), Path(QStringLiteral("out.mkb"))},
        {QStringLiteral("dump"), Path(QStringLiteral("missing.mkb"))},
        {QStringLiteral("resave"), SavedClass(QStringLiteral("in.mkb")), Path(QStringLiteral("no such folder/out.mkb"))}};
    for (const QStringList& command : commands) {
        const Run run = Tool(command);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_TRUE(run.err.startsWith("marklow-tool: ")) << run.err.constData();
        // Exactly one line break means one message: neither a second report of the same failure
        // nor a question printed along the way.
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
        EXPECT_FALSE(QFile::exists(Path(QStringLiteral("out.mkb"))));
    }
}

TEST_F(MarklowToolTest, QuestionsGoToStandardErrorAndAreAnsweredYes)
{
    // The class is marked as posted, which makes opening it raise a question. No answer is given
    // on the command line, yet the run must finish with 0, so the tool has to answer by itself.
    const Run run = Tool({QStringLiteral("dump"), SavedClass(QStringLiteral("posted.mkb"), true)});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains("uploaded to the FERRULE web site")) << run.err.constData();
    EXPECT_TRUE(run.err.contains("[Yes]"));
}

TEST_F(MarklowToolTest, CalcWorksOutEverySubject)
{
    // Saving works out the current subject only: the second subject's summary is stored
    // empty until calc works it out.
    auto doc = ClassGenerator::Generate({.students = 4, .subjects = 2, .categories = 2, .assignments = 3});
    ASSERT_TRUE(doc->DoSave(Path(QStringLiteral("in.mkb"))));
    // Category 0 of a subject holds its summary. The texts are gathered in the order the cells are
    // stored, so two lists are equal only if each cell agrees.
    auto summaryTexts = [](const CGDoc& d, std::size_t subject) {
        QStringList texts;
        for (const auto& cell : d.m_subjects[subject]->m_categories[0]->m_cells)
            texts << cell->m_text;
        return texts;
    };
    // The program's calculation, set up from a profile as empty as the tool's.
    AppState::Global().ReadProfile(env.profile());
    CGDoc in{AppState::Global()};
    ASSERT_TRUE(in.OnOpenDocument(Path(QStringLiteral("in.mkb"))));
    // The second subject has to start out empty. If the input already held its summary, the checks
    // on the output could pass without calc having done anything.
    ASSERT_TRUE(summaryTexts(in, 1).join(QString()).isEmpty());

    const Run run = Tool({QStringLiteral("calc"), Path(QStringLiteral("in.mkb")), Path(QStringLiteral("out.mkb"))});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    CGDoc out{AppState::Global()};
    ASSERT_TRUE(out.OnOpenDocument(Path(QStringLiteral("out.mkb"))));
    for (std::size_t s = 0; s < 2; ++s) {
        // The reference is worked out one subject at a time, and each is brought to the front
        // before its grades are calculated.
        in.ShowSubject(*in.m_subjects[s]);
        in.InvalidateGrades();
        in.CalculateGrades(false);
        // Two empty summaries would also be equal, so the output must first be shown to hold
        // something.
        EXPECT_FALSE(summaryTexts(out, s).join(QString()).isEmpty());
        EXPECT_EQ(summaryTexts(out, s), summaryTexts(in, s));
    }
}

// The tool sets the application up from its profile as the program does at start-up: on an
// empty profile missing assignments are excused, with "Version"/"HS" 1 they count as zero.
TEST_F(MarklowToolTest, CalcCalculatesMissingAssignmentsAsTheProgramDoes)
{
    // Three scores are set to an empty text, spread over both categories. These are the missing
    // assignments whose treatment the profile decides.
    auto built = ClassBuilder()
                     .Students(4)
                     .Categories(2)
                     .Assignments(3)
                     .Score(1, 0, 0, QString())
                     .Score(1, 2, 1, QString())
                     .Score(2, 1, 2, QString())
                     .Build();
    ASSERT_TRUE(built->DoSave(Path(QStringLiteral("in.mkb"))));
    auto summaryTexts = [](const CGDoc& d) {
        QStringList texts;
        for (const auto& cell : d.m_subjects[0]->m_categories[0]->m_cells)
            texts << cell->m_text;
        return texts;
    };
    // The profile the tool reads, in the configuration folder the fixture gives it.
    Profile toolProfile(Path(QStringLiteral("config/QuorvelSoftware/G.conf")));
    std::vector<QStringList> results;
    // The order matters: the setting stays in the profile once it is set, so the empty profile has
    // to be tried first.
    for (const bool countAsZero : {false, true}) {
        SCOPED_TRACE(countAsZero ? "counted as zero" : "excused");
        if (countAsZero)
            toolProfile.Set(ProfileKey::MissingCountsAsZero, 1);
        // The tool is another process and sees the setting only once it is on disk, so the profile
        // is written out before the run.
        toolProfile.Sync();
        const Run run = Tool({QStringLiteral("calc"), Path(QStringLiteral("in.mkb")), Path(QStringLiteral("out.mkb"))});
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        CGDoc tool{AppState::Global()};
        ASSERT_TRUE(tool.OnOpenDocument(Path(QStringLiteral("out.mkb"))));

        // The same profile is read into this process before its class is opened and worked out, so
        // that both sides calculate under one setting.
        AppState::Global().ReadProfile(toolProfile);
        CGDoc program{AppState::Global()};
        ASSERT_TRUE(program.OnOpenDocument(Path(QStringLiteral("in.mkb"))));
        program.CalculateAllSubjects();
        EXPECT_EQ(summaryTexts(tool), summaryTexts(program));
        // Kept for the check after the loop: index 0 is the excused result, index 1 the one
        // counted as zero.
        results.push_back(summaryTexts(program));
    }
    EXPECT_NE(results[0], results[1]); // the missing assignments change the results
}

TEST_F(MarklowToolTest, WrongArgumentsGiveOneLineAndAnError)
{
    // No verb at all, a verb without its input, a verb without its output, and a verb that does
    // not exist.
    const QStringList commands[] = {{}, {QStringLiteral("dump")}, {QStringLiteral("resave"), QStringLiteral("only-in.mkb")},
        {QStringLiteral("print"), QStringLiteral("x.mkb")}};
    for (const QStringList& command : commands) {
        const Run run = Tool(command);
        EXPECT_NE(run.exitCode, 0) << command.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(run.err.startsWith("marklow-tool: usage:")) << run.err.constData();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
        // Standard output stays empty on an error, so a script that reads it never takes a usage
        // line for a result.
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST_F(MarklowToolTest, HelpListsEveryVerbAndDocumentsEachOne)
{
    const Run list = Tool({QStringLiteral("help")});
    ASSERT_EQ(list.exitCode, 0);
    // Each verb is looked for together with its arguments, so a verb listed without them fails
    // too.
    for (const char* verb : {"resave IN OUT", "calc IN OUT", "dump IN"})
        EXPECT_TRUE(list.out.contains(verb)) << verb;

    const Run calc = Tool({QStringLiteral("help"), QStringLiteral("calc")});
    EXPECT_EQ(calc.exitCode, 0);
    EXPECT_TRUE(calc.out.startsWith("usage: marklow-tool calc IN OUT\n")) << calc.out.constData();

    // An unknown verb gives 2 whether help is asked for it or it is run.
    EXPECT_EQ(Tool({QStringLiteral("help"), QStringLiteral("nosuchverb")}).exitCode, 2);
    EXPECT_EQ(Tool({QStringLiteral("nosuchverb")}).exitCode, 2);
}

// Each verb that takes a report kind names in its help every kind it takes, and no other.
TEST_F(MarklowToolTest, HelpNamesTheReportKindsEachVerbTakes)
{
    // This class file is never written. A run whose kind is accepted therefore ends for lack of a
    // class, without needing a real report or a web service.
    const QString none = Path(QStringLiteral("none.mkb"));
    // The arguments around KIND differ by verb: web needs "upload" before it and an e-mail address
    // after the class, while page needs an output path.
    const struct {
        QString verb;
        QByteArray head;
        QStringList before; // the arguments before KIND
        QStringList after;
    } verbs[] = {
        {QStringLiteral("page"), "KIND names the report:", {}, {none, Path(QStringLiteral("out.html"))}},
        {QStringLiteral("email-reports"), "KIND is one of:", {}, {none}},
        {QStringLiteral("web"), "KIND is one of:", {QStringLiteral("upload")}, {none, QStringLiteral("--email"), QStringLiteral("t@school.test")}},
    };
    for (const auto& verb : verbs) {
        const Run help = Tool({QStringLiteral("help"), verb.verb});
        // Whether a kind is taken is found by running the verb with it. The callback returns the
        // exit code of that run, and KindsOfHelp sets the kinds taken beside those the help names.
        const HelpKinds kinds = KindsOfHelp(help.out, verb.head, [&](const QString& kind) {
            return Tool(QStringList{verb.verb} + verb.before + QStringList{kind} + verb.after).exitCode;
        });
        // Without this check, a help text in which no kinds were found could match an equally
        // empty list of kinds taken.
        EXPECT_FALSE(kinds.named.isEmpty()) << help.out.constData();
        EXPECT_EQ(kinds.named, kinds.taken) << verb.verb.toStdString();
    }
}

TEST_F(MarklowToolTest, SeatsResetOrderAndShow)
{
    auto doc = ClassGenerator::Generate({.students = 12, .categories = 2, .assignments = 3});
    doc->CalculateGrades(false);
    ASSERT_TRUE(doc->DoSave(Path(QStringLiteral("in.mkb"))));
    const QString in = Path(QStringLiteral("in.mkb"));
    const QString reset = Path(QStringLiteral("reset.mkb"));
    const QString ordered = Path(QStringLiteral("ordered.mkb"));
    // Prints the seats of a file through the tool itself and returns them as JSON. The extra
    // arguments let the caller ask for a group size.
    auto show = [&](const QString& file, const QStringList& extra = {}) {
        const Run run = Tool(QStringList{QStringLiteral("seats"), QStringLiteral("show"), file} + extra);
        EXPECT_EQ(run.exitCode, 0) << run.err.constData();
        return QJsonDocument::fromJson(run.out).object();
    };

    // Too few seats: the program's message, nothing written.
    Run run = Tool({QStringLiteral("seats"), QStringLiteral("reset"), in, reset, QStringLiteral("--rows"),
        QStringLiteral("2"), QStringLiteral("--columns"), QStringLiteral("5")});
    // Two rows of five make 10 seats for 12 students. The arguments are well formed, so the code
    // is 3 and not the 2 of a usage error.
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.contains("has 10 seats. Your class has 12 students.")) << run.err.constData();
    EXPECT_FALSE(QFile::exists(reset));

    // Three rows of four give exactly one seat per student, the smallest chart that can succeed.
    run = Tool({QStringLiteral("seats"), QStringLiteral("reset"), in, reset, QStringLiteral("--rows"),
        QStringLiteral("3"), QStringLiteral("--columns"), QStringLiteral("4")});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const QJsonObject seats = show(reset);
    EXPECT_EQ(seats.value(QStringLiteral("rows")).toInt(), 3);
    const QJsonArray list = seats.value(QStringLiteral("seats")).toArray();
    ASSERT_EQ(list.size(), 12);
    // A set drops repeats, so 12 entries for 12 seats mean that no two students share a seat
    // number.
    QSet<int> numbers;
    for (const QJsonValue& seat : list)
        numbers.insert(seat.toObject().value(QStringLiteral("seatNumber")).toInt());
    EXPECT_EQ(numbers.size(), 12);

    // A seed repeats the random order.
    auto order = [&](const QStringList& how) {
        // Each call starts from the same reset chart and writes over the same ordered one, so an
        // order does not depend on the one before. The result pairs student and seat, as in
        // "name@3", so a student who moves changes the list.
        const Run r = Tool(QStringList{QStringLiteral("seats"), QStringLiteral("order"), reset, ordered} + how);
        EXPECT_EQ(r.exitCode, 0) << r.err.constData();
        QStringList students;
        for (const QJsonValue& seat : show(ordered).value(QStringLiteral("seats")).toArray())
            students << QStringLiteral("%1@%2").arg(seat.toObject().value(QStringLiteral("student")).toString())
                            .arg(seat.toObject().value(QStringLiteral("seatNumber")).toInt());
        return students;
    };
    const QStringList random = order({QStringLiteral("random"), QStringLiteral("--seed"), QStringLiteral("5")});
    EXPECT_EQ(order({QStringLiteral("random"), QStringLiteral("--seed"), QStringLiteral("5")}), random);
    // The alphabetical order must differ from the random one, which shows that the random run
    // moved students at all.
    EXPECT_NE(order({QStringLiteral("alphabetical")}), random);

    // The returned list is not needed here. The call leaves the grouped chart in the ordered file,
    // which is then shown again with the group size.
    order({QStringLiteral("groups"), QStringLiteral("--size"), QStringLiteral("4")});
    const QJsonArray grouped = show(ordered, {QStringLiteral("--group-size"), QStringLiteral("4")})
                                   .value(QStringLiteral("seats"))
                                   .toArray();
    QMap<int, int> groupSizes;
    // A group not seen before starts at 0, so this counts students per group. Twelve students in
    // groups of four give groups 1, 2 and 3 with four each.
    for (const QJsonValue& seat : grouped)
        ++groupSizes[seat.toObject().value(QStringLiteral("group")).toInt()];
    EXPECT_EQ(groupSizes, (QMap<int, int>{{1, 4}, {2, 4}, {3, 4}}));

    run = Tool({QStringLiteral("seats"), QStringLiteral("order"), reset, ordered, QStringLiteral("groups"),
        QStringLiteral("--size"), QStringLiteral("7")});
    // Seven is a whole number but more than a group may hold, so the program's own message comes
    // back with code 3.
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.contains("Marklow can only create groups of six or less.")) << run.err.constData();

    const Run help = Tool({QStringLiteral("help"), QStringLiteral("seats")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("usage: marklow-tool seats reset IN OUT")) << help.out.constData();
    EXPECT_EQ(Tool({QStringLiteral("seats"), QStringLiteral("order"), reset, ordered, QStringLiteral("sideways")}).exitCode, 2);
    // Nine rows of four would seat 36 students, more than enough. The refusal with code 2 is thus
    // about the number of rows itself, not about the room.
    EXPECT_EQ(Tool({QStringLiteral("seats"), QStringLiteral("reset"), in, reset, QStringLiteral("--rows"),
                  QStringLiteral("9"), QStringLiteral("--columns"), QStringLiteral("4")})
                  .exitCode,
        2);
}

TEST_F(MarklowToolTest, PageWritesTheAssignmentReportsWebPage)
{
    const QString in = SavedClass(QStringLiteral("page.mkb"));
    const QString out = Path(QStringLiteral("page.html"));
    // The date is passed with --today so that the page reads the same on whichever day the test
    // runs.
    const Run run = Tool({QStringLiteral("page"), QStringLiteral("assignment"), in, out, QStringLiteral("--category"),
        QStringLiteral("2"), QStringLiteral("--column"), QStringLiteral("1"), QStringLiteral("--today"),
        QStringLiteral("2024-03-05")});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray page = file.readAll();
    // The page is compared as bytes, and its line ends are CR LF on every platform. The file is
    // opened without QIODevice::Text, which could translate them.
    EXPECT_TRUE(page.startsWith("<HTML><BODY>\r\n"));
    EXPECT_TRUE(page.endsWith("\r\n</BODY></HTML>"));
    EXPECT_TRUE(page.contains("March 05, 2024<BR>\r\n"));
    EXPECT_TRUE(page.contains("Assignment Category:  "));
    EXPECT_TRUE(page.contains("Percent AVerage:  "));
    // One row more than the five students of the class: the first belongs to the table's heading.
    EXPECT_EQ(page.count("<TR ALIGN=\"LEFT\">"), 1 + 5);
}

TEST_F(MarklowToolTest, PageStopsWhereNoAssignmentIsChosen)
{
    const QString in = SavedClass(QStringLiteral("page.mkb"));
    const QString out = Path(QStringLiteral("none.html"));
    // The class has three assignments, so 4 is the first column without one. Both values are
    // well-formed numbers, and the run stops with the program's message and code 3.
    for (const char* column : {"4", "99"}) {
        const Run run = Tool({QStringLiteral("page"), QStringLiteral("assignment"), in, out, QStringLiteral("--column"),
            QString::fromLatin1(column)});
        EXPECT_EQ(run.exitCode, 3) << column;
        EXPECT_TRUE(run.err.contains("Please select an assignment")) << run.err.constData();
        EXPECT_FALSE(QFile::exists(out));
    }
    // These are not numbers counted from 1, so they fail as arguments with code 2.
    for (const char* column : {"x", "0"}) {
        EXPECT_EQ(Tool({QStringLiteral("page"), QStringLiteral("assignment"), in, out, QStringLiteral("--column"),
                      QString::fromLatin1(column)})
                      .exitCode,
            2);
    }
    EXPECT_EQ(Tool({QStringLiteral("page"), QStringLiteral("nosuchreport"), in, out}).exitCode, 2);
    const Run help = Tool({QStringLiteral("help"), QStringLiteral("page")});
    EXPECT_TRUE(help.out.contains("--category K")) << help.out.constData();
}

TEST_F(MarklowToolTest, PageWritesTheAssignmentInformationOfACategory)
{
    const QString in = SavedClass(QStringLiteral("page.mkb"));
    const QString out = Path(QStringLiteral("info.html"));
    const Run run = Tool({QStringLiteral("page"), QStringLiteral("assignment-info"), in, out, QStringLiteral("--category"),
        QStringLiteral("2"), QStringLiteral("--today"), QStringLiteral("2024-03-05")});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray page = file.readAll();
    EXPECT_TRUE(page.startsWith("<HTML><BODY>\r\n"));
    EXPECT_TRUE(page.contains("March 05, 2024<BR>\r\n"));
    // Three assignments: a pair, a separator row and the third alone.
    EXPECT_EQ(page.count("Assignment ID:  "), 3);
    EXPECT_EQ(page.count("Standard Deviation: "), 3);
    // QByteArray::count also counts overlapping matches, so a line drawn one underscore longer
    // would raise the number.
    EXPECT_EQ(page.count("______"), 2);

    // The class has two categories, so 3 is a valid number that names none of them. That gives
    // code 3, where a 0 would give 2.
    const Run stopped = Tool({QStringLiteral("page"), QStringLiteral("assignment-info"), in, out, QStringLiteral("--category"),
        QStringLiteral("3")});
    EXPECT_EQ(stopped.exitCode, 3);
    EXPECT_TRUE(stopped.err.contains("There is no such category in the subject.")) << stopped.err.constData();
}

// Every verb counts rows, columns, categories, subjects and periods from 1: 0 is a usage
// error naming the option, so that a script written for counting from 0 fails instead of
// changing the wrong cell; the tool's help says so once.
TEST_F(MarklowToolTest, EveryVerbCountsFromOneAndRefusesZero)
{
    const QString in = SavedClass(QStringLiteral("in.mkb"));
    const QString out = Path(QStringLiteral("out.mkb"));
    // An empty operations list lets the grading command get a file that exists. The import command
    // borrows it as its data file, as its arguments must be refused before the data matters.
    const QString ops = WriteTestFile(QStringLiteral("ops.json"), "[]");
    const QStringList commands[] = {
        {QStringLiteral("attendance"), QStringLiteral("edit"), in, out, QStringLiteral("--row"), QStringLiteral("0"),
            QStringLiteral("--date"), QStringLiteral("2024-09-04"), QStringLiteral("--delete")},
        {QStringLiteral("whatif"), in, QStringLiteral("--row"), QStringLiteral("0"), QStringLiteral("--points"),
            QStringLiteral("10"), QStringLiteral("--target"), QStringLiteral("90")},
        {QStringLiteral("whatif"), in, QStringLiteral("--row"), QStringLiteral("1"), QStringLiteral("--category"),
            QStringLiteral("0")},
        {QStringLiteral("page"), QStringLiteral("assignment"), in, out, QStringLiteral("--column"), QStringLiteral("0")},
        {QStringLiteral("page"), QStringLiteral("assignment"), in, out, QStringLiteral("--subject"), QStringLiteral("0")},
        {QStringLiteral("page"), QStringLiteral("assignment"), in, out, QStringLiteral("--category"), QStringLiteral("0")},
        {QStringLiteral("grading"), in, ops, out, QStringLiteral("--subject"), QStringLiteral("0")},
        {QStringLiteral("scale"), in, out, QStringLiteral("--subject"), QStringLiteral("0")},
        {QStringLiteral("seats"), QStringLiteral("reset"), in, out, QStringLiteral("--rows"), QStringLiteral("0"),
            QStringLiteral("--columns"), QStringLiteral("4")},
        {QStringLiteral("export"), QStringLiteral("category"), in, out, QStringLiteral("--subject"), QStringLiteral("0")},
        {QStringLiteral("export"), QStringLiteral("category"), in, out, QStringLiteral("--category"), QStringLiteral("0")},
        {QStringLiteral("import"), QStringLiteral("scores-add"), in, ops, out, QStringLiteral("--category"),
            QStringLiteral("0")},
    };
    for (const QStringList& command : commands) {
        // The option at fault is the argument just before the "0". Whole arguments are compared,
        // so "10" and "90" in the same command are not mistaken for it, but a command in this
        // table may hold only one "0".
        const QString option = command[command.indexOf(QStringLiteral("0")) - 1];
        const Run run = Tool(command);
        EXPECT_EQ(run.exitCode, 2) << command.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(run.err.contains((option + QStringLiteral(" must be a whole number from 1")).toUtf8()))
            << run.err.constData();
        // The path is shared by the commands, so this also proves that none of the earlier ones
        // wrote it.
        EXPECT_FALSE(QFile::exists(out));
    }

    // Column 1 is the first assignment, worth 100 points (the second is worth 20).
    const Run page = Tool({QStringLiteral("page"), QStringLiteral("assignment"), in, Path(QStringLiteral("page.html")),
        QStringLiteral("--column"), QStringLiteral("1")});
    // The counterpart of the refusals: 1 must be accepted and must lead to the first assignment,
    // not to the second.
    ASSERT_EQ(page.exitCode, 0) << page.err.constData();
    QFile file(Path(QStringLiteral("page.html")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Maximum Points:  100<BR>"));

    const Run help = Tool({QStringLiteral("help")});
    EXPECT_TRUE(help.out.contains("from 1 (1 = the first)")) << help.out.constData();
}

// Every number an option gives is read with its range, however far outside it the value
// is: a usage error naming the option, before anything is sent or written.
TEST_F(MarklowToolTest, EveryNumericOptionRefusesAnyValueOutOfItsRangeNamingIt)
{
    const QString in = SavedClass(QStringLiteral("in.mkb"));
    const QString out = Path(QStringLiteral("out.mkb"));
    const QString ops = WriteTestFile(QStringLiteral("ops.json"), "[]");
    // The web service and the mail server are nowhere, should a value get through.
    const QStringList web = {QStringLiteral("--email"), QStringLiteral("t@example.org"), QStringLiteral("--address"),
        QStringLiteral("https://127.0.0.1:1/")};
    const QStringList mail = {QStringLiteral("mail"), QStringLiteral("--server"), QStringLiteral("127.0.0.1"),
        QStringLiteral("--from"), QStringLiteral("t@example.org"), QStringLiteral("--to"), QStringLiteral("p@example.org")};
    // Each command ends with the option and its value, "%1" standing for the value tried.
    const QStringList commands[] = {
        QStringList{QStringLiteral("web"), QStringLiteral("student-password"), in} + web + QStringList{QStringLiteral("--row"), QStringLiteral("%1")},
        QStringList{QStringLiteral("web"), QStringLiteral("delete-student"), in} + web + QStringList{QStringLiteral("--row"), QStringLiteral("%1")},
        QStringList{QStringLiteral("web"), QStringLiteral("delete-class"), in} + web + QStringList{QStringLiteral("--uncheck"), QStringLiteral("%1")},
        QStringList{QStringLiteral("web"), QStringLiteral("delete-message"), in} + web + QStringList{QStringLiteral("--kind"), QStringLiteral("%1")},
        QStringList{QStringLiteral("web"), QStringLiteral("delete-message"), in} + web + QStringList{QStringLiteral("--page"), QStringLiteral("%1")},
        QStringList{QStringLiteral("web"), QStringLiteral("sign-in"), in} + web + QStringList{QStringLiteral("--timeout-ms"), QStringLiteral("%1")},
        QStringList{QStringLiteral("web"), QStringLiteral("upload"), QStringLiteral("card"), in} + web + QStringList{QStringLiteral("--students"), QStringLiteral("1,%1")},
        QStringList{QStringLiteral("web"), QStringLiteral("upload"), QStringLiteral("deficiency"), in} + web + QStringList{QStringLiteral("--cutoff"), QStringLiteral("%1")},
        QStringList{QStringLiteral("web"), QStringLiteral("upload"), QStringLiteral("assignment-info"), in} + web + QStringList{QStringLiteral("--items"), QStringLiteral("%1")},
        mail + QStringList{QStringLiteral("--port"), QStringLiteral("%1")},
        mail + QStringList{QStringLiteral("--timeout-ms"), QStringLiteral("%1")},
        {QStringLiteral("email-reports"), QStringLiteral("deficiency"), in, QStringLiteral("--cutoff"), QStringLiteral("%1")},
        {QStringLiteral("email-reports"), QStringLiteral("student"), in, QStringLiteral("--students"), QStringLiteral("%1")},
        {QStringLiteral("seats"), QStringLiteral("order"), in, out, QStringLiteral("random"), QStringLiteral("--seed"), QStringLiteral("%1")},
        {QStringLiteral("seats"), QStringLiteral("order"), in, out, QStringLiteral("groups"), QStringLiteral("--size"), QStringLiteral("%1")},
        {QStringLiteral("seats"), QStringLiteral("reset"), in, out, QStringLiteral("--columns"), QStringLiteral("4"), QStringLiteral("--rows"), QStringLiteral("%1")},
        {QStringLiteral("new-period"), in, out, QStringLiteral("--carry"), QStringLiteral("names"), QStringLiteral("--term-weights"), QStringLiteral("40,%1")},
        {QStringLiteral("export"), QStringLiteral("partner-summary"), in, out, QStringLiteral("--student"), QStringLiteral("%1")},
        {QStringLiteral("export"), QStringLiteral("category"), in, out, QStringLiteral("--category"), QStringLiteral("%1")},
        {QStringLiteral("graph"), QStringLiteral("class-bar"), in, out, QStringLiteral("--column"), QStringLiteral("%1")},
        {QStringLiteral("curve"), in, out, QStringLiteral("--factor"), QStringLiteral("0.5"), QStringLiteral("--student"), QStringLiteral("%1")},
        {QStringLiteral("comments"), in, out, QStringLiteral("--set"), QStringLiteral("1,%1")},
        {QStringLiteral("comments"), in, out, QStringLiteral("--set"), QStringLiteral("1"), QStringLiteral("--student"), QStringLiteral("%1")},
        {QStringLiteral("whatif"), in, QStringLiteral("--row"), QStringLiteral("%1")},
        {QStringLiteral("attendance"), QStringLiteral("edit"), in, out, QStringLiteral("--date"), QStringLiteral("2024-09-04"),
            QStringLiteral("--delete"), QStringLiteral("--row"), QStringLiteral("%1")},
        {QStringLiteral("page"), QStringLiteral("assignment"), in, out, QStringLiteral("--subject"), QStringLiteral("%1")},
        {QStringLiteral("grading"), in, ops, out, QStringLiteral("--subject"), QStringLiteral("%1")},
    };
    for (const QStringList& command : commands) {
        const QString option = command[command.size() - 2];
        // The first value is the smallest a 32-bit integer holds, so it can be read and is then
        // out of range. The second does not fit in 32 bits, so it must be refused as well and not
        // wrapped into some smaller number.
        for (const QString& value : {QStringLiteral("-2147483648"), QStringLiteral("99999999999")}) {
            QStringList arguments = command;
            // Only the copy is filled in, so the entry still has its "%1" for the next value.
            // "40,%1" becomes "40,-2147483648", for example.
            arguments.back() = arguments.back().arg(value);
            const Run run = Tool(arguments);
            EXPECT_EQ(run.exitCode, 2) << arguments.join(QLatin1Char(' ')).toStdString() << run.err.constData();
            // Only the start of the message is compared, as the range that follows differs from
            // option to option.
            EXPECT_TRUE(run.err.contains((option + QStringLiteral(" must be a whole number")).toUtf8())) << run.err.constData();
            EXPECT_FALSE(QFile::exists(out));
        }
    }
}

// A text that Windows-1252 cannot hold is refused by every verb that would store it, with
// the character and where it was given, before anything is written: never saved as "?".
TEST_F(MarklowToolTest, EveryVerbRefusesATextAClassFileCannotHold)
{
    const QString in = SavedClass(QStringLiteral("in.mkb"));
    const QString out = Path(QStringLiteral("out.mkb"));
    // U+03A9 has no place in Windows-1252, so each verb below has to refuse it. The two JSON files
    // hold the same character as its UTF-8 bytes CE A9.
    const QString omega = QStringLiteral("\u03a9");
    const QString edit = WriteTestFile(QStringLiteral("edit.json"), "[{\"command\": \"ID_CLASS_ADD_CATEGORY\", \"name\": \"\xce\xa9\"}]");
    const QString grading = WriteTestFile(QStringLiteral("grading.json"),
        "[{\"command\": \"PREVIOUS_AVERAGE\", \"row\": 1, \"period\": 1, \"average\": \"\xce\xa9\"}]");
    // The second member is text that must appear in the message: the option the character came
    // from or, for a file of operations, the number of the operation and its field.
    const struct {
        QStringList command;
        const char* where;
    } cases[] = {
        {{QStringLiteral("class-info"), in, out, QStringLiteral("--class-name"), omega}, "--class-name"},
        {{QStringLiteral("clone"), in, out, QStringLiteral("--period"), omega}, "--period"},
        {{QStringLiteral("new-period"), in, out, QStringLiteral("--carry"), QStringLiteral("names"), QStringLiteral("--term"), omega}, "--term"},
        {{QStringLiteral("edit"), in, edit, out}, "operation 1: The character \"\xce\xa9\" (U+03A9) in \"name\""},
        {{QStringLiteral("grading"), in, grading, out}, "operation 1: The character \"\xce\xa9\" (U+03A9) in \"average\""},
        {{QStringLiteral("attendance"), QStringLiteral("edit"), in, out, QStringLiteral("--row"), QStringLiteral("1"),
             QStringLiteral("--date"), QStringLiteral("2024-09-04"), QStringLiteral("--journal"), omega},
            "--journal"},
        {{QStringLiteral("scale"), in, out, QStringLiteral("--entry"), omega + QStringLiteral("=90")}, "--entry"},
        {{QStringLiteral("grade-color"), in, out, QStringLiteral("--letter"), omega, QStringLiteral("--color"), QStringLiteral("#FF0000")},
            "--letter"},
        {{QStringLiteral("export"), QStringLiteral("category"), in, out, QStringLiteral("--school"), omega}, "--school"},
        {{QStringLiteral("web"), QStringLiteral("sign-in"), in, QStringLiteral("--email"), QStringLiteral("t@example.org"),
             QStringLiteral("--address"), QStringLiteral("https://127.0.0.1:1/"), QStringLiteral("--term"), omega},
            "--term"},
        {{QStringLiteral("comments"), in, out, QStringLiteral("--student"), QStringLiteral("1"), QStringLiteral("--individual"), omega},
            "--individual"},
    };
    for (const auto& c : cases) {
        const Run run = Tool(c.command);
        // Code 3 and not 2: the arguments are well formed, and it is the text in them that a class
        // cannot store.
        EXPECT_EQ(run.exitCode, 3) << c.command.join(QLatin1Char(' ')).toStdString() << run.err.constData();
        EXPECT_TRUE(run.err.contains(QByteArray(c.where))) << run.err.constData();
        EXPECT_TRUE(run.err.contains("(U+03A9)") && run.err.contains("cannot be stored")) << run.err.constData();
        EXPECT_FALSE(QFile::exists(out)) << c.where;
    }
}

// A factor that is no number the curving tool's field holds, a comment holding a control
// character and a scale the profile cannot keep are each refused with a message of their
// own, nothing written.
TEST_F(MarklowToolTest, NonsenseFactorsControlCharactersAndAnUnwritableProfileAreRefused)
{
    const QString in = SavedClass(QStringLiteral("in.mkb"));
    const QString out = Path(QStringLiteral("out.mkb"));
    const QString nul = WriteTestFile(QStringLiteral("nul.txt"), QByteArray("Reads well.\nReads\0 aloud.\n", 26));
    const QString cr = WriteTestFile(QStringLiteral("cr.txt"), "Reads well.\rReads aloud.\n");
    // 100000 is the first whole number past the range, and 1e308 is a finite number far outside
    // it. A factor of 0 lies inside the range, so it passes as an argument and is refused with
    // code 1 for having no effect.
    const struct {
        QStringList command;
        int exitCode;
        const char* message;
    } cases[] = {
        {{QStringLiteral("--factor"), QStringLiteral("nan")}, 2, "--factor must be a number from -99999 to 99999, not \"nan\""},
        {{QStringLiteral("--factor"), QStringLiteral("inf")}, 2, "--factor must be a number"},
        {{QStringLiteral("--factor"), QStringLiteral("1e308")}, 2, "--factor must be a number"},
        {{QStringLiteral("--factor"), QStringLiteral("100000")}, 2, "--factor must be a number"},
        {{QStringLiteral("--factor"), QStringLiteral("0")}, 1, "a factor of 0 curves nothing"},
    };
    for (const auto& c : cases) {
        const Run run = Tool(QStringList{QStringLiteral("curve"), in, out, QStringLiteral("--category"), QStringLiteral("1"),
                                 QStringLiteral("--column"), QStringLiteral("1")}
            + c.command);
        // The code differs by case, since a factor that cannot be read is a usage error and a
        // factor without effect is not.
        EXPECT_EQ(run.exitCode, c.exitCode) << c.command.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.constData();
        EXPECT_FALSE(QFile::exists(out));
    }
    const struct {
        QStringList options;
        const char* message;
    } comments[] = {
        {{QStringLiteral("--bank"), nul}, "line 2 of the bank file holds the control character U+0000"},
        {{QStringLiteral("--bank"), cr}, "line 1 of the bank file holds the control character U+000D"},
        {{QStringLiteral("--student"), QStringLiteral("1"), QStringLiteral("--individual"), QStringLiteral("Tab\there")},
            "--individual holds the control character U+0009"},
    };
    for (const auto& c : comments) {
        const Run run = Tool(QStringList{QStringLiteral("comments"), in, out} + c.options);
        EXPECT_EQ(run.exitCode, 1) << run.err.constData();
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.constData();
        EXPECT_FALSE(QFile::exists(out));
    }
    // A line break typed as \n is the comment's own.
    EXPECT_EQ(Tool({QStringLiteral("comments"), in, out, QStringLiteral("--student"), QStringLiteral("1"),
                  QStringLiteral("--individual"), QStringLiteral("Line\\nnext")})
                  .exitCode,
        0);

    // The profile's place holds a folder, which no file can replace.
    const QString profile = Path(QStringLiteral("config/QuorvelSoftware/G.conf"));
    // A file left by an earlier run has to go first, since mkpath cannot make a folder where a
    // file of that name stands. From here on no run can write the profile, so checks that need to
    // must come before this point.
    QFile::remove(profile);
    ASSERT_TRUE(QDir().mkpath(profile));
    // The four numbers are valid, so the run can fail only when it stores them. It must say so and
    // return 1 rather than report a scale that is lost.
    const Run scale = Tool({QStringLiteral("gpa-scale"), QStringLiteral("90"), QStringLiteral("80"), QStringLiteral("70"),
        QStringLiteral("60")});
    EXPECT_EQ(scale.exitCode, 1);
    EXPECT_TRUE(scale.err.contains("cannot be written; the scale is not stored")) << scale.err.constData();
    const Run names = Tool({QStringLiteral("names"), QStringLiteral("--teacher"), QStringLiteral("Ms. Ortiz")});
    EXPECT_EQ(names.exitCode, 1);
    EXPECT_TRUE(names.err.contains("cannot be written; the names are not stored")) << names.err.constData();
    // Any verb that changes a setting on the way: the scale kept as the default.
    const Run defaultScale = Tool({QStringLiteral("scale"), in, out, QStringLiteral("--save-default")});
    EXPECT_EQ(defaultScale.exitCode, 1);
    EXPECT_TRUE(defaultScale.err.contains("cannot be written; the settings are not stored")) << defaultScale.err.constData();
    // A verb that only reads the profile does not write it.
    EXPECT_EQ(Tool({QStringLiteral("gpa-scale")}).exitCode, 0);
}

// A number refused past the largest a value may be names that end, as one below the
// smallest names the other.
TEST_F(MarklowToolTest, ARefusedNumberNamesBothEndsOfItsRange)
{
    const QString in = SavedClass(QStringLiteral("in.mkb"));
    const QString out = Path(QStringLiteral("out.mkb"));
    // 2147483648 is one past the largest signed 32-bit number, and 3000000000 would still fit an
    // unsigned one. Both must be quoted back as typed. The lower end differs by option: a seed may
    // be 0, a student counts from 1.
    const struct {
        QStringList command;
        const char* message;
    } cases[] = {
        {{QStringLiteral("seats"), QStringLiteral("order"), in, out, QStringLiteral("random"), QStringLiteral("--seed"),
             QStringLiteral("2147483648")},
            "--seed must be a whole number from 0 to 2147483647, not \"2147483648\""},
        {{QStringLiteral("comments"), in, out, QStringLiteral("--set"), QStringLiteral("1"), QStringLiteral("--student"),
             QStringLiteral("3000000000")},
            "--student must be a whole number from 1 to 2147483647, not \"3000000000\""},
        {{QStringLiteral("seats"), QStringLiteral("order"), in, out, QStringLiteral("random"), QStringLiteral("--seed"),
             QStringLiteral("-1")},
            "--seed must be a whole number from 0 to 2147483647, not \"-1\""},
    };
    for (const auto& c : cases) {
        const Run run = Tool(c.command);
        EXPECT_EQ(run.exitCode, 2) << c.command.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.constData();
        EXPECT_FALSE(QFile::exists(out));
    }
}

namespace {

// The first character of the output that a terminal takes as a command (C0 but line feed
// and tab, DEL, C1), or an empty text when there is none.
QString FirstControl(const QByteArray& output)
{
    // The text is decoded before it is searched. A C1 character takes two bytes in UTF-8, and its
    // second byte also occurs in ordinary letters: U+00C9 is C3 89, and a search by bytes would
    // take the 89 for a control.
    for (const QChar c : QString::fromUtf8(output)) {
        const char16_t u = c.unicode();
        // A carriage return counts as a control too, as only line feed and tab are let through.
        if ((u < 0x20 && u != u'\n' && u != u'\t') || (u >= 0x7F && u <= 0x9F))
            return QStringLiteral("U+%1").arg(int(u), 4, 16, QLatin1Char('0'));
    }
    return {};
}

} // namespace

// Names from a class file, the profile or the command line reach the terminal as text: an
// escape in a name neither retitles the window nor clears the screen, and the JSON a verb
// prints still reads back to the name as it is.
TEST_F(MarklowToolTest, ControlCharactersOfNamesArePrintedEscaped)
{
    // An operating system command (ESC ] or its C1 form) and a clear screen.
    const QString hostile = QStringLiteral("Ana \x1b]0;owned\x07 \u009d0;owned\x07 \x1b[2J.");
    const Run names = Tool({QStringLiteral("names"), QStringLiteral("--teacher"), hostile});
    EXPECT_EQ(names.exitCode, 0) << names.err.constData();
    EXPECT_TRUE(names.out.contains("teacher Ana \\u001B]0;owned\\u0007 \\u009D0;owned\\u0007 \\u001B[2J.\n"))
        << names.out.constData();
    EXPECT_EQ(FirstControl(names.out), QString());

    auto doc = ClassGenerator::Generate({.students = 2, .categories = 1, .assignments = 1});
    doc->m_students[0]->m_name = hostile;
    // Category 0 is the summary, so index 1 is the first category with assignments. The name goes
    // into the class in two places that come from different records.
    doc->m_subjects[0]->m_categories[1]->m_name = hostile;
    const QString in = Path(QStringLiteral("hostile.mkb"));
    ASSERT_TRUE(doc->DoSave(in));
    const Run dump = Tool({QStringLiteral("dump"), in});
    ASSERT_EQ(dump.exitCode, 0) << dump.err.constData();
    EXPECT_EQ(FirstControl(dump.out), QString());
    const QJsonObject json = QJsonDocument::fromJson(dump.out).object();
    // Reading the JSON undoes the escapes, so the name must come back exactly as stored. This
    // shows that escaping changes the output only and not the value.
    EXPECT_EQ(json[QStringLiteral("students")].toArray()[0].toObject()[QStringLiteral("name")].toString(), hostile);

    // The third way in: a path on the command line that names no file, so it is repeated in the
    // error message. Standard error has to be escaped just like standard output.
    const Run missing = Tool({QStringLiteral("resave"), Path(hostile + QStringLiteral(".mkb")), Path(QStringLiteral("out.mkb"))});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("\\u001B[2J")) << missing.err.constData();
    EXPECT_EQ(FirstControl(missing.err), QString());
}
