#include "MarklowToolFixture.h"
#include "model/CGBStudentRecord.h"
#include "platform/AppState.h"
#include "support/FileBytes.h"
#include "support/PdfText.h"

#include <QRegularExpression>

#include <map>

namespace {

// How much of the class an output names: no student, every student, or the one student of
// --student (run once for the archived student and once for the other).
enum class Names { None, Class, Student };

// One output of the developer programs: the program ("tool", or "print" for marklow-print),
// its verb and kind, its options, and whether it reads the standards-based class.
struct Output {
    const char* program;
    QStringList command; // verb and kind; "print" takes the kind alone
    QStringList options;
    Names names;
    bool standards = false;
};

const QStringList kToday{QStringLiteral("--today"), QStringLiteral("2024-10-01")};
const QStringList kSeptember{QStringLiteral("--from"), QStringLiteral("2024-09-02"), QStringLiteral("--to"),
    QStringLiteral("2024-09-30")};

QStringList Options(std::initializer_list<const char*> options)
{
    QStringList list;
    for (const char* option : options)
        list << QString::fromLatin1(option);
    return list;
}

// Every export, page, print and graph of the class, and the tool's listings of students.
std::vector<Output> Outputs()
{
    const auto tool = [](const char* verb, const char* kind, const QStringList& options, Names names) {
        QStringList command{QString::fromLatin1(verb)};
        if (kind)
            command << QString::fromLatin1(kind);
        return Output{"tool", command, options, names};
    };
    const auto print = [](const QString& kind, const QStringList& options, Names names, bool standards = false) {
        return Output{"print", {kind}, options, names, standards};
    };
    std::vector<Output> outputs{
        tool("export", "summary", kToday, Names::Class),
        tool("export", "summary-html", kToday, Names::Class),
        tool("export", "category", Options({"--category", "1"}) + kToday, Names::Class),
        tool("export", "roster", {}, Names::Class),
        tool("export", "handheld-list", {}, Names::Class),
        tool("export", "handheld-assignments", Options({"--category", "1"}), Names::Class),
        tool("export", "labels", {}, Names::Class),
        // The partner service knows students by ID number alone.
        tool("export", "partner-summary", kToday, Names::None),
        tool("export", "partner-summary", Options({"--student", "1"}) + kToday, Names::None),
        tool("export", "daily-attendance", Options({"--day", "2024-09-03"}), Names::Class),
        print(QStringLiteral("student-info"), {}, Names::Class),
        print(QStringLiteral("statistics"), {}, Names::None),
        print(QStringLiteral("attendance-day"), Options({"--date", "2024-09-03"}), Names::Class),
        print(QStringLiteral("attendance-journal"), Options({"--date", "2024-09-02", "--to", "2024-09-30"}), Names::None),
        print(QStringLiteral("referral"), {}, Names::Student),
        print(QStringLiteral("grade-summary"), {}, Names::Class),
        print(QStringLiteral("category"), Options({"--category", "1"}), Names::Class),
        print(QStringLiteral("grid"), {}, Names::Class),
        print(QStringLiteral("gradebook"), {}, Names::Class),
        print(QStringLiteral("attendance-summary"), {}, Names::Class),
        print(QStringLiteral("attendance-month"), Options({"--month", "1"}), Names::Class),
        print(QStringLiteral("attendance-week"), Options({"--date", "2024-09-02"}), Names::Class),
        print(QStringLiteral("collated"), kToday, Names::Class),
        tool("dump", nullptr, {}, Names::Class),
        tool("seats", "show", {}, Names::Class),
        tool("attendance", "summary", {}, Names::Class),
    };
    // The reports that both a web page and a print give.
    const struct {
        const char* kind;
        QStringList options;
        Names names;
        bool standards = false;
    } reports[] = {
        {"assignment", Options({"--category", "1", "--column", "1"}) + kToday, Names::Class},
        {"student", kToday, Names::Student},
        {"subject", kToday, Names::Student},
        {"proficiency", kToday, Names::Student},
        {"deficiency", kToday, Names::Student},
        {"letter", kToday, Names::Student},
        {"card1", kToday, Names::Student},
        {"card2", kToday, Names::Student},
        {"card", kToday, Names::Student, true},
        {"missing", kToday, Names::Student},
        {"attendance", kSeptember, Names::Student},
        {"assignment-info", Options({"--category", "1"}), Names::None},
    };
    for (const auto& report : reports) {
        outputs.push_back(tool("page", report.kind, report.options, report.names));
        outputs.back().standards = report.standards;
        outputs.push_back(print(QString::fromLatin1(report.kind), report.options, report.names, report.standards));
    }
    // The graphs' data and their charts printed.
    for (const char* graph : {"class-bar", "class-pie", "assignment-bar", "assignment-pie", "student-progress"}) {
        const Names names = QLatin1String(graph) == QLatin1String("student-progress") ? Names::Student : Names::None;
        outputs.push_back(tool("graph", graph, {}, names));
        outputs.push_back(print(QStringLiteral("graph-") + QLatin1String(graph), {}, names));
    }
    return outputs;
}

// The kinds a help names in its lines "  KIND  description" that follow the line ending with
// `head` (a description goes on in lines indented deeper).
QStringList KindsNamed(const QString& help, const QString& head)
{
    static const QRegularExpression kindLine(QStringLiteral("^  ([a-z][a-z0-9-]*)(  |$)"));
    QStringList kinds;
    const QStringList lines = help.split(QLatin1Char('\n'));
    qsizetype at = 0;
    while (at < lines.size() && !lines[at].endsWith(head))
        ++at;
    for (++at; at < lines.size() && lines[at].startsWith(QLatin1Char(' ')); ++at) {
        if (const QRegularExpressionMatch kind = kindLine.match(lines[at]); kind.hasMatch())
            kinds << kind.captured(1);
    }
    return kinds;
}

// The graphs a help names after "KIND is one of".
QStringList GraphsNamed(const QString& help)
{
    static const QRegularExpression list(QStringLiteral("KIND is one of\\s+([a-z, -]+)\\."));
    return list.match(help).captured(1).simplified().split(QStringLiteral(", "));
}

// The students of the classes: Ben Bell archived in row 1, Cy Cole in row 2.
const char* const kStudents[] = {"Bell", "Cole"};

class ArchivedNameOutputs : public MarklowToolTest
{
protected:
    Run Print(const QStringList& arguments)
    {
        return RunBuiltProgram(QStringLiteral("../src/tools/ui/marklow-print"), arguments, env.dir());
    }

    // A class of three students with attendance in September 2024: no parent's name, no
    // address of mail, so that a name is what a label carries and nothing else holds "@".
    QString SaveClass(const QString& name, bool standards)
    {
        auto doc = ClassGenerator::Generate({.students = 3, .categories = 2, .assignments = 3,
            .standardsBased = standards, .attendanceMarks = 5});
        const QString names[] = {QStringLiteral("Bell, Ben"), QStringLiteral("Cole, Cy")};
        for (std::size_t row = 0; row < doc->m_students.size(); ++row) {
            CGBStudentRecord& student = *doc->m_students[row];
            if (row < std::size(names)) {
                student.SetName(names[row]);
                student.EndEdit();
            }
            student.m_email.clear();
            student.m_email2.clear();
            student.m_parentName.clear();
        }
        doc->m_students[0]->SetArchived(true);
        EXPECT_TRUE(doc->DoSave(Path(name)));
        return Path(name);
    }

    // What the output put out, as text: its file (a PDF read as text), or its standard output.
    QString Text(const Output& output, const QString& in, const QStringList& more, Run& run)
    {
        const bool printed = QLatin1String(output.program) == QLatin1String("print");
        const QString out = Path(printed ? QStringLiteral("out.pdf") : QStringLiteral("out"));
        QFile::remove(out);
        const bool writes = printed
            || !QStringList{QStringLiteral("dump"), QStringLiteral("seats"), QStringLiteral("attendance")}.contains(
                output.command.front());
        const QStringList arguments = output.command + QStringList{in} + (writes ? QStringList{out} : QStringList{})
            + output.options + more;
        run = printed ? Print(arguments) : Tool(arguments);
        if (!writes)
            return QString::fromUtf8(run.out);
        if (!printed)
            return QString::fromLatin1(FileBytes(out));
        QString text;
        for (int page = 1, pages = PdfPageCount(out); page <= pages; ++page)
            text += PdfPageText(out, page);
        return text;
    }
};

} // namespace

// The archive mark is how the class file tells an archived student: every export, label,
// page, print (the grid's too), graph and listing names her as she was named before she was
// archived, and the class file, read or calculated and saved, keeps the mark.
TEST_F(ArchivedNameOutputs, NoOutputCarriesTheArchiveMarkAndTheClassFileKeepsIt)
{
    const std::vector<Output> outputs = Outputs();
    // The table holds every kind that the programs' help names.
    std::map<QString, QStringList> tabled;
    for (const Output& output : outputs) {
        const bool printed = QLatin1String(output.program) == QLatin1String("print");
        tabled[printed ? QStringLiteral("print") : output.command.front()] << output.command.back();
    }
    const QString printHelp = QString::fromUtf8(Print({QStringLiteral("help")}).out);
    const auto help = [&](const char* verb) { return QString::fromUtf8(Tool({QStringLiteral("help"), QLatin1String(verb)}).out); };
    const std::map<QString, QStringList> helped{
        {QStringLiteral("export"), KindsNamed(help("export"), QStringLiteral("KIND is one of:"))},
        {QStringLiteral("page"), KindsNamed(help("page"), QStringLiteral("KIND names the report:"))},
        {QStringLiteral("graph"), GraphsNamed(help("graph"))},
        {QStringLiteral("print"), KindsNamed(printHelp, QStringLiteral("KIND names the report:")) + GraphsNamed(printHelp)},
    };
    for (auto [where, kinds] : helped) {
        QStringList have = tabled[where];
        have.removeDuplicates();
        have.sort();
        kinds.sort();
        EXPECT_GT(kinds.size(), 4) << where.toStdString();
        EXPECT_EQ(have.join(QLatin1Char(' ')).toStdString(), kinds.join(QLatin1Char(' ')).toStdString()) << where.toStdString();
    }

    const QString plain = SaveClass(QStringLiteral("class.mkb"), false);
    const QString standards = SaveClass(QStringLiteral("standards.mkb"), true);
    for (const Output& output : outputs) {
        const QString in = output.standards ? standards : plain;
        const int students = output.names == Names::Student ? 2 : 1;
        for (int student = 0; student < students; ++student) {
            const QStringList more = output.names == Names::Student
                ? QStringList{QStringLiteral("--student"), QString::number(student + 1)}
                : QStringList{};
            Run run;
            const QString text = Text(output, in, more, run);
            SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(output.program), output.command.join(QLatin1Char(' ')),
                (output.options + more).join(QLatin1Char(' '))).toStdString() + "\n" + run.err.toStdString());
            EXPECT_EQ(run.exitCode, 0);
            EXPECT_FALSE(text.contains(QLatin1Char('@'))) << text.toStdString();
            if (output.names == Names::Student) {
                EXPECT_TRUE(text.contains(QLatin1String(kStudents[student]))) << text.toStdString();
            }
            if (output.names == Names::Class) {
                for (const char* name : kStudents)
                    EXPECT_TRUE(text.contains(QLatin1String(name))) << name << "\n" << text.toStdString();
            }
        }
    }

    // The dump says archived in a field of its own; the class file keeps the mark, as read
    // and as a calculation saves it.
    EXPECT_TRUE(Tool({QStringLiteral("dump"), plain}).out.contains("\"archived\": true"));
    const QString calculated = Path(QStringLiteral("calculated.mkb"));
    ASSERT_EQ(Tool({QStringLiteral("calc"), plain, calculated}).exitCode, 0);
    for (const QString& file : {plain, calculated}) {
        CGDoc doc{AppState::Global()};
        ASSERT_TRUE(doc.OnOpenDocument(file));
        EXPECT_EQ(doc.m_students[0]->GetName(), QStringLiteral("@Bell, Ben"));
        EXPECT_TRUE(FileBytes(file).contains("@Bell, Ben"));
    }
}
