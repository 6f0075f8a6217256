/*
 * Turns the stored class results of one subject into positioned texts: a label column, then one
 * column for the whole grade and one per category. Layout measures the column widths from sample
 * texts, sets the row labels in one or two bands, sums up the categories for the whole grade and
 * then fills the groups. The statistics are read from the assignment columns of category 0, which
 * are numbered differently for weighted and unweighted subjects. StatisticsPlacer converts an x
 * position and a row into an item and appends it to the layout it refers to.
 */
#include "reports/ClassStatistics.h"

#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBSubject.h"
#include "model/CategoryScores.h"
#include "model/FormatHelpers.h"
#include "platform/TextMeasurer.h"
#include "reports/ReportKind.h"
#include "reports/ReportRequest.h"
#include "resources/CommandIds.h"
#include "resources/ContextBarIds.h"

namespace {

constexpr int kBandRows = 8; // band 2 stands 8 rows below band 1

QString OneDecimal(float value)
{
    QString text;
    FormatFloat(value, text, 1);
    return text;
}

QString Percent(float value)
{
    return OneDecimal(value) + QLatin1Char('%');
}

// Places texts by the statistics view's geometry: row r of texts h high at y = (h + 2) r.
class StatisticsPlacer
{
public:
    StatisticsPlacer(ReportLayout& layout, const TextMeasurer& font)
        : m_layout(layout)
        , m_font(font)
        , m_rowStep(font.Height() + 2)
    {
    }

    // A text whose right end is at x.
    void Right(const QString& text, int x, int row)
    {
        const int width = m_font.Width(text);
        // Set adds 2 pixels to the right of x + width; taking them off here puts the box's right
        // edge exactly at x.
        Add(CGBTextCell::Set(text, width, m_font.Height(), x - width - 2, m_rowStep * row - 1, CellKind::Value));
    }
    // An underlined heading starting at x.
    void Heading(const QString& text, int x, int row)
    {
        Add(CGBTextCell::Set(text, m_font.Width(text), m_font.Height() + 1, x + 2, m_rowStep * row - 1, CellKind::Underlined));
    }

private:
    void Add(CGBTextCell cell) { m_layout.body.push_back(std::move(cell)); }

    ReportLayout& m_layout;
    const TextMeasurer& m_font;
    int m_rowStep;
};

} // namespace

ReportLayout ClassStatistics::Layout(const ReportRequest& request, const TextMeasurer& font)
{
    ReportLayout layout;
    layout.lineHeight = font.Height();
    const CGBSubject* subject = request.Subject();
    const CGBCategory* summary = subject ? subject->Category(0) : nullptr;
    // Without category 0 there are no results to read, so the layout keeps its line height but no
    // items.
    if (!summary)
        return layout;
    const int n = subject->m_categoryCount;
    const bool weighted = subject->m_weighted != 0;
    // Widths come from the widest texts expected, so the grid follows the font: P holds a
    // percentage, N a number, L the row labels, and W is the step from one group to the next.
    const int P = font.Width(QStringLiteral("00000.0%"));
    const int N = font.Width(QStringLiteral("00000")) + 10;
    const int L = font.Width(QStringLiteral("No. Assignments")) + 10;
    const int W = N + P + P / 2;
    StatisticsPlacer place(layout, font);

    // m is the last category in the upper band. With n = 3 all stay there; with n = 5, m is 2 and
    // categories 3 to 5 go below.
    const int m = n < 4 ? n : n / 2;
    const bool secondBand = n > m;
    // The order must match the value rows filled further down: maximum at top + 3 through the
    // number of assignments at top + 7.
    static const char* const kLabels[] = {"Maximum:", "Minimum:", "Average:", "Std Deviation:", "No. Assignments:"};
    for (int band = 0; band < (secondBand ? 2 : 1); ++band) {
        const int top = band * kBandRows;
        place.Right(weighted ? QStringLiteral("Weight:") : QStringLiteral("Total Points:"), L, top + 2);
        for (int i = 0; i < 5; ++i)
            place.Right(QString::fromLatin1(kLabels[i]), L, top + 3 + i);
    }

    // Summed before the groups are placed, because the whole grade comes first and already shows
    // both totals.
    float totalPoints = 0;
    int assignments = 0;
    for (int k = 1; k <= n; ++k) {
        if (const CGBCategory* category = subject->Category(k)) {
            totalPoints += float(category->GetTotalPoints());
            assignments += category->GetPointsPossible(CategoryScores(*category)).count;
        }
    }

    // Group g: 1 the whole grade, k + 1 category k.
    for (int g = 1; g <= n + 1; ++g) {
        // The whole grade has k = 0 and takes column 0 of the upper band. With n = 5, categories 1
        // and 2 take columns 1 and 2, while 3, 4 and 5 start again at column 0 below.
        const int k = g - 1;
        const bool lower = k > m;
        const int column = lower ? k - m - 1 : k;
        const int top = lower ? kBandRows : 0;
        const int valueX = L + 10 + N + column * W;
        // Percentages end (3 * P) / 2 - 14 pixels right of the values, which leaves N + 14 pixels
        // up to the right edge of the next group's values.
        const int percentX = L - 4 + N + (3 * P) / 2 + column * W;
        const CGBCategory* category = k > 0 ? subject->Category(k) : nullptr;
        // A category that is absent leaves its column blank; the later ones keep their places.
        if (k > 0 && !category)
            continue;

        const QString name = k > 0 ? category->GetName() : QStringLiteral("Grade");
        const int nameWidth = font.Width(name);
        // Half the spare width centres the name in a step of W. A name wider than W makes it
        // negative and runs over equally on both sides.
        if (weighted)
            place.Heading(name, L - 30 + (W - nameWidth) / 2 + column * W, top + 1);
        else if (k > 0)
            place.Heading(name, L + 10 + (W - nameWidth) / 2 + column * W, top + 1);
        else
            place.Heading(name, W + N + 20 - nameWidth, top + 1);

        if (weighted) {
            // A weight of 2500 prints as 25.0%.
            place.Right(k > 0 ? Percent(float(subject->CategoryWeight(k) / 100)) : QStringLiteral("100.0%"), valueX, top + 2);
            // Weighted results lie two columns apart: the whole grade reads column 1, category 1
            // column 3, category 2 column 5.
            const int col = 2 * g - 1;
            place.Right(Percent(summary->GetAssignmentMax(col)), valueX, top + 3);
            place.Right(Percent(summary->GetAssignmentMin(col)), valueX, top + 4);
            place.Right(Percent(summary->GetAssignmentAverage(col)), valueX, top + 5);
            place.Right(OneDecimal(summary->GetAssignmentStdDev(col)), valueX, top + 6);
        } else {
            place.Right(OneDecimal(k > 0 ? float(category->GetTotalPoints()) : totalPoints), valueX, top + 2);
            place.Right(k > 0 ? QStringLiteral("100%") : QStringLiteral("100.0%"), percentX, top + 2);
            // Unweighted results lie three columns apart, points before percent: the whole grade
            // reads columns 1 and 2, category 2 (g = 3) columns 7 and 8.
            const int points = 3 * g - 2;
            const int percent = 3 * g - 1;
            place.Right(OneDecimal(summary->GetAssignmentMax(points)), valueX, top + 3);
            place.Right(Percent(summary->GetAssignmentMax(percent)), percentX, top + 3);
            place.Right(OneDecimal(summary->GetAssignmentMin(points)), valueX, top + 4);
            place.Right(Percent(summary->GetAssignmentMin(percent)), percentX, top + 4);
            place.Right(OneDecimal(summary->GetAssignmentAverage(points)), valueX, top + 5);
            place.Right(Percent(summary->GetAssignmentAverage(percent)), percentX, top + 5);
            // The deviation is shown for the points alone, so this row has no percentage.
            place.Right(OneDecimal(summary->GetAssignmentStdDev(points)), valueX, top + 6);
        }
        const int count = k > 0 ? category->GetPointsPossible(CategoryScores(*category)).count : assignments;
        // The count goes through the same format as the other figures, so 12 assignments read
        // 12.0.
        place.Right(OneDecimal(float(count)), valueX, top + 7);
    }
    // Each band is 8 rows high, its first row left empty. With a font 14 high a row takes 16
    // pixels, giving 128 for one band and 256 for two.
    layout.contentHeight = (font.Height() + 2) * (secondBand ? 16 : 8);
    return layout;
}

const ReportKind& ClassStatistics::Kind()
{
    // Built on the first call and kept for the whole run, so callers may hold on to the reference.
    static const ReportKind kind{
        .name = QStringLiteral("statistics"),
        .description = QStringLiteral("the class statistics of the subject"),
        .command = ID_ASSIGNMENT_INFO,
        .contextBar = CONTEXT_BAR_STATISTICS,
        .options = ReportKind::kSubject,
        .readsGrades = true,
        .font = ReportKind::Font::Grid,
        .layout = [](const ReportRequest& request, const TextMeasurer& font, const PageMetrics&) {
            return Layout(request, font);
        },
    };
    return kind;
}
