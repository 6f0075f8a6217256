#include "MarklowToolFixture.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <set>

namespace {

// A verb's arguments: "IN" the class, "OUT" the file written (a folder for samples), "S" the
// subject the verb changes (from 1) and "NAME" its name, "FILE" the verb's input, written
// from `input`.
struct SavingVerb {
    QStringList arguments;
    QByteArray input;
};

// What each subject's Summary and earlier periods read, subject by subject.
std::string Grades(const CGDoc& doc)
{
    QStringList texts;
    for (const auto& subject : doc.m_subjects) {
        texts << QStringLiteral("subject ") + subject->m_name;
        const CGBCategory& summary = *subject->Category(0);
        for (const auto& cell : summary.m_cells)
            texts << (cell ? cell->m_text : QStringLiteral("<none>"));
        for (const auto& cell : summary.m_termCells)
            texts << (cell ? cell->m_text : QStringLiteral("<none>"));
    }
    return texts.join(QLatin1Char('|')).toStdString();
}

class SavedGrades : public MarklowToolTest
{
protected:
    // Two weighted subjects of four students, Math and Reading, subject `shown` (from 1) in
    // front, every subject's grades up to date.
    QString ClassShowing(int shown)
    {
        auto doc = ClassGenerator::Generate({.students = 4, .subjects = 2, .categories = 2, .assignments = 3,
            .weighted = true, .attendanceMarks = 0});
        doc->m_subjects[0]->m_name = QStringLiteral("Math");
        doc->m_subjects[1]->m_name = QStringLiteral("Reading");
        doc->m_excuseEmptyAsked = 1;
        doc->ShowSubject(*doc->m_subjects[std::size_t(shown - 1)]);
        const QString raw = Path(QStringLiteral("raw.mkb"));
        EXPECT_TRUE(doc->DoSave(raw));
        // Calculated by the tool, under the settings of the runs that follow.
        const QString path = Path(QStringLiteral("in.mkb"));
        EXPECT_EQ(Tool({QStringLiteral("calc"), raw, path}).exitCode, 0);
        return path;
    }

    // The class files a verb wrote: OUT, every class in OUT when it is a folder, and the
    // backup copies.
    QStringList Written(const QString& out)
    {
        QStringList files;
        if (QFileInfo(out).isFile())
            files << out;
        QDirIterator it(env.dir(), {QStringLiteral("*.mkb")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (file.startsWith(out + QLatin1Char('/')) || file.contains(QLatin1String("Marklow Backup")))
                files << file;
        }
        return files;
    }
};

// Every verb that saves a class, with the subject it changes in front of the class or named
// (1, then 2): the saved grades are those a fresh calculation of the saved file (calc) gives. Which
// verbs save is read from the tool's list of verbs: a verb added to it is either here or
// named as one that writes no class.
TEST_F(SavedGrades, EveryVerbThatSavesCalculatesEverySubjectItChanged)
{
    const SavingVerb verbs[] = {
        {{"resave", "IN", "OUT"}, {}},
        {{"calc", "IN", "OUT"}, {}},
        {{"edit", "IN", "FILE", "OUT"},
            R"([{"command": "ID_CLASS_ADD_STUDENTS", "count": 1},
                {"command": "ID_CLASS_DELETE_ASSIGNMENTS", "category": 1, "count": 1, "position": "selection", "column": 1}])"},
        {{"grading", "IN", "FILE", "OUT", "--subject", "S"},
            R"([{"command": "ID_GRADING_CATEGORY_WEIGHTS", "weights": [30, 70]}])"},
        {{"import", "scores-add", "IN", "FILE", "OUT", "--subject", "S", "--category", "1"},
            "Label,Q1\r\nMax,10\r\n100000,7\r\n100001,2\r\n"},
        {{"import", "scores-overwrite", "IN", "FILE", "OUT", "--subject", "S", "--category", "2"},
            "Label,Q1\r\nMax,10\r\n100000,1\r\n"},
        {{"curve", "IN", "OUT", "--subject", "S", "--category", "1", "--column", "1", "--factor", "1.5"}, {}},
        {{"scale", "IN", "OUT", "--subject", "S", "--entry", "A=95", "--entry", "B=50", "--entry", "F=0"}, {}},
        {{"grade-color", "IN", "OUT", "--letter", "A", "--color", "#FF0000", "--subject", "NAME"}, {}},
        {{"add-subject", "IN", "FILE", "OUT"},
            R"({"name": "Art", "weighted": false, "categories": [{"name": "Sketches", "assignments": 2, "weight": 100}]})"},
        {{"class-info", "IN", "OUT", "--class-name", "Renamed"}, {}},
        {{"comments", "IN", "OUT", "--student", "1", "--individual", "Well done"}, {}},
        {{"seats", "reset", "IN", "OUT", "--rows", "2", "--columns", "3"}, {}},
        {{"attendance", "setup", "IN", "OUT", "--start", "2024-09-02", "--end", "2024-09-30"}, {}},
        {{"new-period", "IN", "OUT", "--carry", "names,averages", "--term-weights", "40,60;50,50"}, {}},
        {{"new-period", "IN", "OUT", "--carry", "names,assignments"}, {}},
        {{"clone", "IN", "OUT"}, {}},
        {{"close", "IN"}, {}},
        {{"new", "FILE", "OUT"},
            R"({"class": "Algebra", "email": "t@example.org", "students": 3, "subjects": [{"name": "Math", "weighted": true,
                "categories": [{"name": "Tests", "assignments": 2, "weight": 100}]}]})"},
        {{"samples", "OUT"}, {}},
    };
    // The verbs that write no class file, and web, which saves only what the web service
    // changed (its key, its term) through the same save as the verbs above.
    const std::set<QString> writeNoClass = {QStringLiteral("dump"), QStringLiteral("email-class"),
        QStringLiteral("email-message"), QStringLiteral("email-reports"), QStringLiteral("export"),
        QStringLiteral("gpa-scale"), QStringLiteral("graph"), QStringLiteral("mail"), QStringLiteral("names"),
        QStringLiteral("page"), QStringLiteral("whatif"), QStringLiteral("web"), QStringLiteral("help")};

    std::set<QString> covered = writeNoClass;
    for (const SavingVerb& verb : verbs)
        covered.insert(verb.arguments.front());
    const Run help = Tool({QStringLiteral("help")});
    static const QRegularExpression verbLine(QStringLiteral("^  marklow-tool ([a-z-]+)"), QRegularExpression::MultilineOption);
    int listed = 0;
    for (auto match = verbLine.globalMatch(QString::fromUtf8(help.out)); match.hasNext(); ++listed) {
        const QString name = match.next().captured(1);
        EXPECT_TRUE(covered.contains(name)) << "a verb neither tested nor known to write no class: " << name.toStdString();
    }
    EXPECT_GT(listed, 20) << help.out.constData();

    for (const SavingVerb& verb : verbs) {
        for (const int subject : {1, 2}) {
            QDir(Path(QStringLiteral("out"))).removeRecursively();
            QFile::remove(Path(QStringLiteral("out")));
            for (const QString& backup : Written(QStringLiteral("/none")))
                QFile::remove(backup);
            const QString in = ClassShowing(subject);
            const QString out = Path(QStringLiteral("out"));
            QStringList arguments = verb.arguments;
            for (QString& argument : arguments) {
                if (argument == QLatin1String("IN"))
                    argument = in;
                else if (argument == QLatin1String("OUT"))
                    argument = out;
                else if (argument == QLatin1String("S"))
                    argument = QString::number(subject);
                else if (argument == QLatin1String("NAME"))
                    argument = subject == 1 ? QStringLiteral("Math") : QStringLiteral("Reading");
                else if (argument == QLatin1String("FILE"))
                    argument = WriteTestFile(QStringLiteral("input"), verb.input);
            }
            const Run run = Tool(arguments);
            SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString() + "\n" + run.err.toStdString());
            ASSERT_EQ(run.exitCode, 0);
            const QStringList written = Written(out);
            ASSERT_FALSE(written.isEmpty());
            for (const QString& file : written) {
                SCOPED_TRACE(file.toStdString());
                // The fresh calculation is the tool's own, under the same settings.
                const QString fresh = Path(QStringLiteral("fresh.mkb"));
                ASSERT_EQ(Tool({QStringLiteral("calc"), file, fresh}).exitCode, 0);
                CGDoc saved{AppState::Global()};
                CGDoc calculated{AppState::Global()};
                ASSERT_TRUE(saved.OnOpenDocument(file));
                ASSERT_TRUE(calculated.OnOpenDocument(fresh));
                EXPECT_EQ(Grades(saved), Grades(calculated));
            }
        }
    }
}

} // namespace
