/*
 * Builds a subject's categories, weights and grading scale, and converts between letters and
 * percents on that scale. SetUpCategories reads m_weighted, which must be set beforehand, to
 * choose the column counts and whether weights are taken. The "Summary" has index 0 in
 * m_categories but no entry in m_weights, so category k has its weight at k - 1. Both conversions
 * rely on the highest band coming first.
 */
#include "model/CGBSubject.h"

#include "model/CGBCategory.h"
#include "model/CGBGradeConverter.h"
#include "model/ClassRecords.h"
#include "model/FormatHelpers.h"
#include "platform/Archive.h"

namespace {

constexpr int kLetterScaleEntries = 18;
constexpr std::int16_t kSummaryCellWidth = 35;
constexpr std::uint64_t kWholePercents = 100;

} // namespace

CGBSubject::CGBSubject() = default;
CGBSubject::~CGBSubject() = default;

void CGBSubject::Serialize(Archive& ar)
{
    ar.IoOwnedList(m_categories);
    ar.IoDwordList(m_weights);
    ar.IoSharedList(m_gradeScale);
    ar.Io(m_categoryCount);
    ar.Io(m_number);
    ar.Io(m_name);
    ar.Io(m_weighted);
    // Replaces the count just read or written by the real one, without the "Summary"; an empty
    // list gives -1.
    m_categoryCount = std::int32_t(m_categories.size()) - 1;
}

int CGBSubject::SummaryColumns(int categories, bool standardsBased, bool weighted)
{
    // For 4 categories this makes 9 columns standards-based, 10 weighted and 15 by total points.
    if (standardsBased)
        return 2 * categories + 1;
    return weighted ? 2 * categories + 2 : 3 * categories + 3;
}

bool CGBSubject::SetUpCategories(const std::vector<CategorySetupRow>& rows, ClassRecords& doc)
{
    const bool standards = doc.m_standardsBased;
    if (standards) {
        // The entries are shared with the document, so a change to one of them shows here too.
        m_gradeScale = doc.m_rubricScale;
    } else {
        m_gradeScale.clear();
        for (int i = 0; i < kLetterScaleEntries; ++i)
            m_gradeScale.push_back(std::make_shared<CGBGradeConverter>());
    }

    std::vector<const CategorySetupRow*> named;
    for (const CategorySetupRow& row : rows) {
        if (!row.name.isEmpty())
            named.push_back(&row);
    }

    m_categories.clear();
    if (m_weighted)
        m_weights.clear();
    const auto studentRows = doc.m_studentCount;
    const int n = int(named.size());

    auto summary = std::make_unique<CGBCategory>();
    summary->SetDocument(&doc);
    summary->SetName(QStringLiteral("Summary"));
    summary->m_number = 1;
    summary->m_cellWidth = kSummaryCellWidth;
    summary->BuildGrid(studentRows, SaturateToInt16(SummaryColumns(n, standards, m_weighted)));
    m_categories.push_back(std::move(summary));

    for (int j = 0; j < n; ++j) {
        const CategorySetupRow& row = *named[std::size_t(j)];
        auto category = std::make_unique<CGBCategory>();
        category->SetDocument(&doc);
        category->SetName(row.name);
        category->m_number = std::int16_t(std::min(j + 2, 32767));
        if (m_weighted && !standards) {
            // Whole percent in the category, hundredths in the subject: "25" gives 25 and 2500.
            category->m_weight = SaturateToInt16(TextToDouble(row.weight));
            m_weights.push_back(std::uint32_t(std::int32_t(category->m_weight) * 100));
        } else {
            category->m_excluded = row.dontCount ? 1 : 0;
        }
        const std::int16_t columns = SaturateToInt16(TextToDouble(row.assignments));
        category->BuildGrid(studentRows, std::max<std::int16_t>(columns, 1));
        category->m_cellWidth = CGBCategory::NewCellWidth(doc.m_charWidths);
        m_categories.push_back(std::move(category));
    }
    m_categoryCount = n;
    // Runs once the list is complete, so that the "Summary" and the other categories get their
    // link back to this subject.
    SetDocument(&doc);
    return named.size() != rows.size();
}

bool CGBSubject::WeightsTotalHundred() const
{
    std::uint64_t total = 0;
    // 2500, 2500 and 5000 add up as 25 + 25 + 50 = 100.
    for (std::uint32_t w : m_weights)
        total += w / 100;
    return total == kWholePercents;
}

std::uint32_t CGBSubject::CategoryWeight(int k) const
{
    if (k < 1 || std::size_t(k) > m_weights.size())
        return 0;
    return m_weights[std::size_t(k - 1)];
}

void CGBSubject::SetCategoryWeight(int k, std::uint32_t hundredths)
{
    if (k < 1 || std::size_t(k) > m_weights.size())
        return;
    m_weights[std::size_t(k - 1)] = hundredths;
}

std::uint32_t CGBSubject::TermWeight(int period) const
{
    if (period < 0 || std::size_t(period) >= m_termWeights.size())
        return 0;
    return m_termWeights[std::size_t(period)];
}

void CGBSubject::SetDocument(ClassRecords* doc)
{
    for (auto& category : m_categories) {
        if (category) {
            category->SetDocument(doc);
            category->SetSubject(this);
        }
    }
}

bool CGBSubject::LetterToPercent(float& percent, const QString& letter, std::uint32_t& colour) const
{
    const auto& scale = m_gradeScale;
    if (scale.empty())
        return false;
    float low = 0;
    float high = 100;
    for (std::size_t i = 0; i < scale.size(); ++i) {
        const CGBGradeConverter* entry = scale[i].get();
        if (!entry)
            continue;
        // MatchLetter sets low even without a match. The break comes before high takes over low,
        // so high stays at the minimum of the entry above.
        if (entry->MatchLetter(letter, low, colour) || i + 1 == scale.size())
            break;
        high = low;
    }
    // With minimums A 90, B 80 and F 0, A gives (90 + 100) / 2 = 95 and B gives (80 + 90) / 2 =
    // 85. F has a low of 0 and gets 80 - 10 = 70 below.
    if (low != 0) {
        percent = (low + high) / 2;
        return true;
    }
    if (high != 0) {
        percent = high - 10;
        return true;
    }
    percent = 0;
    return false;
}

void CGBSubject::PercentToLetter(float percent, QString& letter, std::uint32_t& colour) const
{
    for (const auto& entry : m_gradeScale) {
        // An entry that refuses the percent still sets the colour and empties the letter, so the
        // last one asked decides what remains.
        if (entry && entry->LetterForPercent(letter, percent, colour))
            return;
    }
}
