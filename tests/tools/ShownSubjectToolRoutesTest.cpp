#include "MarklowToolFixture.h"
#include "platform/Profile.h"
#include "platform/ProfileKeys.h"
#include "support/TwoSubjectFindings.h"

namespace {

// A route of marklow-tool that shows grades: its arguments with "IN" and "OUT" standing for
// the class file and the file written (none: it writes no file; it mails or posts), and
// whether it shows every subject rather than Reading alone.
struct Route {
    QStringList arguments;
    bool everySubject;
};

class ShownSubjectToolRoutes : public MarklowToolTest
{
protected:
    Run RunRoute(const Route& route, const QString& in)
    {
        QStringList arguments = route.arguments;
        for (QString& argument : arguments) {
            if (argument == QLatin1String("IN"))
                argument = in;
            if (argument == QLatin1String("OUT"))
                argument = Path(QStringLiteral("out"));
        }
        QFile::remove(Path(QStringLiteral("out")));
        return Tool(arguments);
    }

    // The drop warning as the tool's profile records it.
    int DropWarningShown()
    {
        return Profile(Path(QStringLiteral("config/QuorvelSoftware/G.conf")))
            .Int(ProfileKey::DropWarningShown);
    }
};

// Every tool route of marklow-tool that shows grades (the exports, the graph, a page, the
// mail and the web upload of reports), with each finding of the calculation in the subject
// it shows and in the other: a column without maximum in a subject shown stops it (exit 3)
// before anything is written, mailed or posted; nothing else does, and the run goes as it
// goes on a sound class. Each finding is told once. The drop warning is the window's to
// show once: a tool run prints it and leaves the profile saying it was never shown.
TEST_F(ShownSubjectToolRoutes, ARouteStopsAtTheCalculationOfWhatItShowsAloneAndTellsOnce)
{
    const QStringList reading { QStringLiteral("--subject"), QStringLiteral("2") };
    const QStringList web { QStringLiteral("--email"), QStringLiteral("t@example.org"),
        QStringLiteral("--address"), QStringLiteral("https://127.0.0.1:1/") };
    const QString in = QStringLiteral("IN");
    const QString out = QStringLiteral("OUT");
    const Route routes[] = {
        { QStringList { QStringLiteral("export"), QStringLiteral("summary"), in, out } + reading, false },
        { QStringList { QStringLiteral("export"), QStringLiteral("summary-html"), in, out } + reading,
            false },
        { QStringList { QStringLiteral("export"), QStringLiteral("partner-summary"), in, out }, true },
        { QStringList { QStringLiteral("graph"), QStringLiteral("class-bar"), in, out } + reading, false },
        { QStringList { QStringLiteral("page"), QStringLiteral("subject"), in, out,
              QStringLiteral("--student"), QStringLiteral("1") }
                + reading,
            false },
        { QStringList { QStringLiteral("page"), QStringLiteral("card1"), in, out, QStringLiteral("--student"),
              QStringLiteral("1") },
            true },
        { QStringList { QStringLiteral("email-reports"), QStringLiteral("subject"), in } + reading, false },
        { QStringList { QStringLiteral("web"), QStringLiteral("upload"), QStringLiteral("subject"), in,
              QStringLiteral("--subject"), QStringLiteral("Reading") }
                + web,
            false },
        { QStringList { QStringLiteral("web"), QStringLiteral("upload"), QStringLiteral("card"), in } + web,
            true },
    };
    const QString sound = Path(QStringLiteral("sound.mkb"));
    ASSERT_TRUE(TwoSubjects(Finding::MissingMaximum, -1)->DoSave(sound));
    std::vector<Run> baseline;
    for (const Route& route : routes)
        baseline.push_back(RunRoute(route, sound));
    for (const Finding finding :
        { Finding::MissingMaximum, Finding::DropsEveryScore, Finding::EmptyCategory }) {
        for (const int where : { 1, 0 }) {
            const QString path = Path(QStringLiteral("class.mkb"));
            ASSERT_TRUE(SaveWithFindingDue(*TwoSubjects(finding, where), where, path));
            for (std::size_t r = 0; r < std::size(routes); ++r) {
                const Route& route = routes[r];
                const Run run = RunRoute(route, path);
                SCOPED_TRACE(route.arguments.join(QLatin1Char(' ')).toStdString() + ", finding "
                    + std::to_string(int(finding)) + (where == 1 ? " in Reading" : " in Math") + "\n"
                    + run.err.toStdString());
                const bool stops = finding == Finding::MissingMaximum && (where == 1 || route.everySubject);
                EXPECT_EQ(run.err.count(ToldOf(finding)), 1);
                if (stops) {
                    EXPECT_EQ(run.exitCode, 3);
                    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("out"))));
                    // Nothing after the calculation: no sign-in, no mail server reached.
                    const QByteArray after = baseline[r].err.trimmed();
                    if (!after.isEmpty()) {
                        EXPECT_FALSE(run.err.contains(after.split('\n').last()));
                    }
                } else {
                    EXPECT_EQ(run.exitCode, baseline[r].exitCode);
                    EXPECT_EQ(QFile::exists(Path(QStringLiteral("out"))),
                        route.arguments.contains(out) && baseline[r].exitCode == 0);
                }
                EXPECT_EQ(DropWarningShown(), 0);
            }
        }
    }
    EXPECT_TRUE(Tool({ QStringLiteral("help"), QStringLiteral("export") })
                    .out.contains("every score is printed once"));
}


// Both subjects with a scored column without maximum: a route is told once for the class and
// stops, whether it shows both subjects or either one.
TEST_F(ShownSubjectToolRoutes, AMissingMaximumInTwoSubjectsIsToldOnceAndStopsEveryRouteShowingOne)
{
    const QString path = Path(QStringLiteral("class.mkb"));
    ASSERT_TRUE(TwoSubjects(Finding::MissingMaximum, kBothSubjects)->DoSave(path));
    const Route routes[] = {
        { { QStringLiteral("page"), QStringLiteral("card1"), QStringLiteral("IN"), QStringLiteral("OUT"),
              QStringLiteral("--student"), QStringLiteral("1") },
            true },
        { { QStringLiteral("export"), QStringLiteral("summary"), QStringLiteral("IN"), QStringLiteral("OUT"),
              QStringLiteral("--subject"), QStringLiteral("1") },
            false },
        { { QStringLiteral("export"), QStringLiteral("summary"), QStringLiteral("IN"), QStringLiteral("OUT"),
              QStringLiteral("--subject"), QStringLiteral("2") },
            false },
    };
    for (const Route& route : routes) {
        const Run run = RunRoute(route, path);
        SCOPED_TRACE(route.arguments.join(QLatin1Char(' ')).toStdString() + "\n" + run.err.toStdString());
        EXPECT_EQ(run.err.count(ToldOf(Finding::MissingMaximum)), 1);
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_FALSE(QFile::exists(Path(QStringLiteral("out"))));
    }
}

} // namespace
