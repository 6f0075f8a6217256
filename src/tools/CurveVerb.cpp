// The verb that curves an assignment column, or puts its scores as entered back, as the
// curving tool's Curve Assignment and Restore Assignment do.

#include "document/CGDoc.h"
#include "graphs/ScoreCurve.h"
#include "model/FormatHelpers.h"
#include "tools/GraphToolOptions.h"
#include "tools/ReportToolOptions.h"
#include "tools/ToolOutput.h"
#include "tools/ToolRun.h"

#include <cmath>

namespace {

// The largest factor the curving tool's field, five characters long, holds.
constexpr double kLargestFactor = 99999;

void PrintLine(const QString& line)
{
    ToolOutput::Out(line + QLatin1Char('\n'));
}

int Curve(ToolRun& run)
{
    // The first list names the options that take a value, the graph options with --factor added;
    // the second names the switches that stand alone.
    if (!run.Parse(GraphToolOptions::ValueOptions({QStringLiteral("factor")}),
            {QStringLiteral("restore"), QStringLiteral("round-to-wholes")})
        || run.Positional().size() != 2)
        return run.Usage();
    const QString factorText = run.Option(QStringLiteral("factor"));
    const bool restore = run.Flag(QStringLiteral("restore"));
    // True when both or neither of --factor and --restore are given, so exactly one gets past this
    // line.
    if (factorText.isEmpty() == !restore)
        return run.Usage();
    // The tool's field reads a text that is not a number as 0, which curves nothing; the
    // option takes only what the field can hold, as a number.
    const double factor = TextToDouble(factorText);
    // The finiteness test is needed beside the limit, since a NaN compares false with everything
    // and would pass the limit alone. With --restore the text is empty, so the check is skipped.
    if (!restore && (!IsNumericText(factorText) || !std::isfinite(factor) || std::abs(factor) > kLargestFactor))
        return ToolFail(QStringLiteral("--factor must be a number from -%1 to %1, not \"%2\"").arg(kLargestFactor).arg(factorText),
            ToolRun::UsageError);
    // 0 is a number the field can hold, so it is reported as a failed run and not as a usage
    // error.
    if (!restore && factor == 0)
        return run.Fail(QStringLiteral("--factor %1: a factor of 0 curves nothing").arg(factorText));
    auto doc = run.Open(run.Positional()[0]);
    if (!doc)
        return ToolRun::Failed;
    ClassGraphs::Choice choice;
    // Reading the column choice needs the class, so these options are checked only after opening;
    // a bad one still ends as a usage error.
    if (!GraphToolOptions::Read(run, *doc, choice))
        return ToolRun::UsageError;
    ScoreCurve curve(*doc, doc->SubjectInFront(), choice.category, choice.column);
    // Checked before the curve is first used, since the chosen category and column may not name an
    // assignment.
    if (!curve.IsValid())
        return StopAt(run, ScoreCurve::kSelectAssignment);
    // Set only when asked for. Without the option the setting the class already holds stays in
    // force.
    if (run.Flag(QStringLiteral("round-to-wholes")))
        curve.SetRoundToWholes(true);
    // Has to be printed before the scores change, as it is the "before" line.
    PrintLine(curve.Distribution(false));
    if (restore)
        curve.Restore();
    else
        curve.Apply(factor);
    // The argument is true only after a curve; after a restore it is false, as in the first line.
    // Both lines are out before the save, so they appear even when saving fails.
    PrintLine(curve.Distribution(!restore));
    return run.Save(*doc, run.Positional()[1]);
}

const ToolVerbRegistration curve({QStringLiteral("curve"),
    QStringLiteral("IN OUT --category K --column C (--factor F [--round-to-wholes] | --restore) [--subject S]"),
    QStringLiteral("Curves the scores of one assignment column as Grading > Curve Assignment does: each score\n"
                   "becomes M - (M - score) x F, M the maximum points, never below 0, written with one\n"
                   "decimal (or as a whole number with --round-to-wholes, which the class keeps); each\n"
                   "cell keeps its score as entered, from which every curve starts. --restore puts the\n"
                   "scores as entered back and writes them as a curve of factor 1 does (95 as 95.0),\n"
                   "keeping any score that format would change (7.25, 85%) as entered. Prints the letter\n"
                   "distribution before and after, and saves the class, marked modified and its grades\n"
                   "calculated, to OUT. The distributions count the scores entered: a cell with no score\n"
                   "yet is left out (not counted as 0%), so is an excused score (e), and a letter score\n"
                   "counts under its own letter (not as 0%).\nOptions:\n")
        + GraphToolOptions::Help(),
    &Curve});

} // namespace
