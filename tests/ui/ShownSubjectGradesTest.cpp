#include "GridWindow.h"
#include "document/CGDoc.h"
#include "model/CGBSubject.h"
#include "platform/Profile.h"
#include "platform/ProfileKeys.h"
#include "reports/ReportGrades.h"
#include "reports/ReportKind.h"
#include "reports/ReportKinds.h"
#include "reports/ui/ReportCommands.h"
#include "resources/CommandIds.h"
#include "shell/DialogRunner.h"
#include "support/TestEnvironment.h"
#include "support/TwoSubjectFindings.h"
#include "tools/ReportPage.h"
#include "tools/StderrPrompt.h"
#include "tools/ToolRun.h"
#include "tools/ToolVerb.h"
#include "tools/ui/GraphPrint.h"
#include "tools/ui/ReportPrint.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

// A run of a developer program in this process, as marklow-tool and marklow-print run it.
struct ToolRoute {
    QString label;
    std::function<int(ToolRun&)> run;
    QStringList arguments; // KIND, then the options; IN and OUT go between
    QString suffix; // of OUT
    bool grades; // it shows calculated grades
    bool everySubject; // of every subject (or those chosen for reports), not of --subject's
};

// The options that make a report kind report: Reading, its first student, its first
// assignment, the class's first school days.
QStringList KindOptions(const ReportKind& kind)
{
    QStringList options { QStringLiteral("--subject"), QStringLiteral("2"), QStringLiteral("--today"),
        QStringLiteral("2024-10-01") };
    if (kind.Takes(ReportKind::kStudent) || kind.scope == ReportKind::Scope::Student)
        options << QStringLiteral("--student") << QStringLiteral("1");
    if (kind.Takes(ReportKind::kAssignment) || kind.Takes(ReportKind::kCategory))
        options << QStringLiteral("--category") << QStringLiteral("1");
    if (kind.Takes(ReportKind::kAssignment))
        options << QStringLiteral("--column") << QStringLiteral("1");
    if (kind.Takes(ReportKind::kDay) || kind.Takes(ReportKind::kDays))
        options << QStringLiteral("--date") << QStringLiteral("2024-09-02");
    if (kind.Takes(ReportKind::kDays))
        options << QStringLiteral("--to") << QStringLiteral("2024-09-30");
    return options;
}

// Every `page` kind, every `marklow-print` kind (reports, grid prints, the collated reports,
// graphs), asked for Reading.
std::vector<ToolRoute> ToolRoutes()
{
    std::vector<ToolRoute> routes;
    const QStringList reading { QStringLiteral("--subject"), QStringLiteral("2") };
    for (const ReportKind* kind : ReportKinds::All()) {
        if (!kind->OfferedTo(false))
            continue;
        const QStringList options = QStringList { kind->name } + KindOptions(*kind);
        if (kind->WritesPage())
            routes.push_back({ QStringLiteral("page ") + kind->name, &ReportPage::Run, options,
                QStringLiteral(".html"), kind->readsGrades, kind->allSubjects });
        routes.push_back({ QStringLiteral("print ") + kind->name, &ReportPrint::Run, options,
            QStringLiteral(".pdf"), kind->readsGrades, kind->allSubjects });
    }
    const struct {
        const char* kind;
        bool grades;
        QStringList options;
    } grids[] = {
        { "grade-summary", true, {} },
        { "gradebook", true, {} },
        { "category", false, { QStringLiteral("--category"), QStringLiteral("1") } },
        { "grid", false, {} },
        { "attendance-summary", false, {} },
        { "attendance-month", false, { QStringLiteral("--month"), QStringLiteral("1") } },
        { "attendance-week", false, { QStringLiteral("--date"), QStringLiteral("2024-09-02") } },
    };
    for (const auto& grid : grids) {
        const QString kind = QString::fromLatin1(grid.kind);
        routes.push_back({ QStringLiteral("print ") + kind, &ReportPrint::Run,
            QStringList { kind } + reading + grid.options, QStringLiteral(".pdf"), grid.grades, false });
    }
    routes.push_back({ QStringLiteral("print collated"), &ReportPrint::Run,
        { QStringLiteral("collated"), QStringLiteral("--student"), QStringLiteral("1") },
        QStringLiteral(".pdf"), true, true });
    for (const char* graph :
        { "class-bar", "class-pie", "assignment-bar", "assignment-pie", "student-progress" }) {
        const QString kind = QStringLiteral("graph-") + QLatin1String(graph);
        routes.push_back({ QStringLiteral("print ") + kind, GraphPrint::Verb().run,
            QStringList { kind } + reading, QStringLiteral(".pdf"), true, false });
    }
    return routes;
}

// Accepts every dialog a report tab's own command asks first, as OK would.
class AcceptingDialogs : public DialogRunner
{
public:
    AcceptingDialogs() { Install(this); }
    ~AcceptingDialogs() override { Install(nullptr); }
    AcceptingDialogs(const AcceptingDialogs&) = delete;
    AcceptingDialogs& operator=(const AcceptingDialogs&) = delete;
    int Run(QDialog&) override { return QDialog::Accepted; }
};

struct ToolResult {
    int exitCode = 0;
    bool written = false;
    int told = 0; // the times the finding's message was shown
};

ToolResult RunRoute(
    const ToolRoute& route, const QString& in, const QString& out, TestEnvironment& env, Finding finding)
{
    QFile::remove(out);
    env.profile().Set(ProfileKey::DropWarningShown, 0);
    const std::size_t before = env.prompt().Messages().size();
    const ToolVerb verb { QStringLiteral("test"), QString(), QString(), route.run };
    StderrPrompt prompt;
    QStringList arguments = route.arguments;
    arguments.insert(1, in);
    arguments.insert(2, out);
    ToolRun tool(verb, arguments, prompt);
    ToolResult result;
    result.exitCode = route.run(tool);
    result.written = QFile::exists(out);
    const auto& messages = env.prompt().Messages();
    for (std::size_t i = before; i < messages.size(); ++i)
        result.told += messages[i].text.startsWith(QLatin1String(ToldOf(finding))) ? 1 : 0;
    return result;
}

} // namespace

// Every route of the developer programs, with a finding of the calculation in the subject it
// shows and in the other one: a column without maximum in a subject shown stops the run
// (exit 3) and writes nothing; in a subject not shown it stops nothing, and neither does a
// category that drops every score or an empty category. A route showing grades tells the
// finding once, the others at most once. The class window decides alike through the one
// decision every route takes (ReportGrades): its report tabs tell the finding once and
// show their report, and the decision of the window's request is the tools' decision.
TEST(ShownSubjectGrades, EveryRouteStopsAtTheCalculationOfWhatItShowsAlone)
{
    QTemporaryDir dir;
    const std::vector<ToolRoute> routes = ToolRoutes();
    ASSERT_GE(routes.size(), 40u);
    {
        TestEnvironment env;
        const QString sound = dir.filePath(QStringLiteral("sound.mkb"));
        ASSERT_TRUE(TwoSubjects(Finding::MissingMaximum, -1)->DoSave(sound));
        std::vector<ToolResult> baseline;
        for (const ToolRoute& route : routes) {
            baseline.push_back(RunRoute(route, sound, dir.filePath(QStringLiteral("out")) + route.suffix, env,
                Finding::MissingMaximum));
            if (route.grades) {
                EXPECT_EQ(baseline.back().exitCode, ToolRun::Done) << route.label.toStdString();
            }
        }
        for (const Finding finding :
            { Finding::MissingMaximum, Finding::DropsEveryScore, Finding::EmptyCategory }) {
            for (const int where : { 1, 0 }) {
                const QString in = dir.filePath(QStringLiteral("class%1%2.mkb").arg(int(finding)).arg(where));
                ASSERT_TRUE(SaveWithFindingDue(*TwoSubjects(finding, where), where, in));
                for (std::size_t r = 0; r < routes.size(); ++r) {
                    const ToolRoute& route = routes[r];
                    SCOPED_TRACE(route.label.toStdString() + ", finding " + std::to_string(int(finding))
                        + (where == 1 ? " in the subject shown" : " in another subject"));
                    const bool stops = finding == Finding::MissingMaximum && route.grades
                        && (where == 1 || route.everySubject);
                    const ToolResult result = RunRoute(
                        route, in, dir.filePath(QStringLiteral("out")) + route.suffix, env, finding);
                    EXPECT_EQ(result.exitCode, stops ? int(ToolRun::Stopped) : baseline[r].exitCode);
                    EXPECT_EQ(result.written, !stops && baseline[r].written);
                    EXPECT_LE(result.told, 1);
                    if (route.grades) {
                        EXPECT_EQ(result.told, 1);
                    }
                }
            }
        }
    }

    // The window: every report tab, with the finding in Reading, in front, or in Math.
    for (const Finding finding :
        { Finding::MissingMaximum, Finding::DropsEveryScore, Finding::EmptyCategory }) {
        for (const int where : { 1, 0 }) {
            GridWindow shown(TwoSubjects(finding, where));
            const AcceptingDialogs dialogs;
            shown.Env().profile().Set(ProfileKey::DontAskCustomizeReport, 1);
            for (const ReportKind* kind : ReportKinds::All()) {
                if (kind->tab.isEmpty() || !kind->OfferedTo(false))
                    continue;
                SCOPED_TRACE(kind->tab.toStdString() + ", finding " + std::to_string(int(finding))
                    + (where == 1 ? " in the subject shown" : " in another subject"));
                // As the class was opened: the missing-maximum warning and the empty-categories
                // question are given once a class.
                shown.Doc().m_maxPointsWarned = 0;
                shown.Doc().m_excuseEmptyAsked = finding == Finding::EmptyCategory ? 0 : 1;
                shown.Doc().InvalidateGrades();
                shown.Env().profile().Set(ProfileKey::DropWarningShown, 0);
                const std::size_t before = shown.Env().prompt().Messages().size();
                const QTabBar& tabs = *shown.Frame().CategoryTabs();
                int tab = -1;
                for (int i = 0; i < tabs.count(); ++i)
                    tab = tabs.tabText(i) == kind->tab ? i : tab;
                ASSERT_GE(tab, 0);
                shown.ShowTab(tab);
                EXPECT_NE(shown.Frame().View(VIEW_OTHER), nullptr) << "the window goes on";
                int told = 0;
                const auto& messages = shown.Env().prompt().Messages();
                for (std::size_t i = before; i < messages.size(); ++i)
                    told += messages[i].text.startsWith(QLatin1String(ToldOf(finding))) ? 1 : 0;
                EXPECT_EQ(told, kind->readsGrades ? 1 : 0);
                const bool stops = finding == Finding::MissingMaximum && kind->readsGrades
                    && (where == 1 || kind->allSubjects);
                CGDoc& doc = shown.Doc();
                EXPECT_EQ(ReportGrades::CalculateFor(
                              doc, *kind, ReportCommands::WindowRequest(shown.Frame(), *kind)),
                    !stops);
                shown.ShowTab(0);
            }
        }
    }
}
