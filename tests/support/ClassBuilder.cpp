/*
 * Turns settings gathered by chained calls into a class document in memory. The setters only store
 * values; Build does the work in a fixed order: students, then the subject with its categories,
 * then headings and generated scores, and last the scores given one by one, which replace the
 * generated ones. Build changes nothing in the builder and seeds a new generator on each call, so
 * it can be repeated with the same scores.
 */
#include "support/ClassBuilder.h"

#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/FormatHelpers.h"
#include "platform/AppState.h"

#include <algorithm>
#include <array>
#include <random>
#include <utility>

namespace {

constexpr int kLetterScaleEntries = 18;
constexpr int kCommentCount = 35;

// A score of a column with the given maximum: 5% empty, 5% excused, 8% letters, the rest
// points (a quarter of them with a half point).
QString GeneratedScore(std::mt19937& random, int maximum)
{
    static const std::array<const char*, 5> kLetters = {"A", "B+", "C", "D-", "F"};
    // The limits below add up: 0 to 4 is empty, 5 to 9 excused, 10 to 17 a letter, 18 to 99
    // points. Plain remainders are used because the standard fixes the numbers of mt19937 but not
    // those of its distributions. Each branch takes a different number of draws, so changing one
    // shifts every later score.
    const int draw = int(random() % 100);
    if (draw < 5)
        return {};
    if (draw < 10)
        return QStringLiteral("e");
    if (draw < 18)
        return QString::fromLatin1(kLetters[random() % kLetters.size()]);
    // The + 1 lets the maximum itself be drawn; maximum must be 0 or more, since -1 would divide
    // by zero.
    const int points = int(random() % std::uint32_t(maximum + 1));
    // Full points never get a half, so with a maximum of 10 the highest half score is 9.5.
    const bool half = points < maximum && random() % 4 == 0;
    return QString::number(points) + (half ? QStringLiteral(".5") : QString());
}

// Gives the score and its uncurved text the same value, so that the two agree; a null cell is
// skipped.
void SetScore(CGBCellRecord* cell, const QString& text)
{
    if (!cell)
        return;
    cell->SetText(text);
    cell->SetUncurvedText(text);
}

} // namespace

std::vector<std::shared_ptr<CGBGradeConverter>> DefaultLetterScale()
{
    const std::pair<const char*, float> letters[] = {{"A+", 97.5f}, {"A", 93.5f}, {"A-", 89.5f}, {"B+", 87.5f},
        {"B", 83.5f}, {"B-", 79.5f}, {"C+", 77.5f}, {"C", 73.5f}, {"C-", 69.5f}, {"D+", 67.5f}, {"D", 63.5f},
        {"D-", 59.5f}, {"F", 0.0f}};
    std::vector<std::shared_ptr<CGBGradeConverter>> scale;
    for (const auto& [letter, minimum] : letters) {
        scale.push_back(std::make_shared<CGBGradeConverter>());
        scale.back()->Set(QString::fromLatin1(letter), minimum);
    }
    // Each filler is an object of its own, so setting one entry leaves the others empty.
    while (scale.size() < kLetterScaleEntries)
        scale.push_back(std::make_shared<CGBGradeConverter>());
    return scale;
}

ClassBuilder& ClassBuilder::Students(int count)
{
    m_students = count;
    return *this;
}

ClassBuilder& ClassBuilder::Categories(int count)
{
    m_categories = count;
    return *this;
}

ClassBuilder& ClassBuilder::Assignments(int perCategory)
{
    m_assignments = perCategory;
    return *this;
}

// Also sets the number of categories, so {40, 60} gives two. A later call of Categories must not
// ask for more than there are weights, because Build reads one for each category. An empty list
// means an unweighted subject without categories.
ClassBuilder& ClassBuilder::Weighted(std::vector<int> percents)
{
    m_weights = std::move(percents);
    // Counted from the member, as percents has already been moved from.
    m_categories = int(m_weights.size());
    return *this;
}

ClassBuilder& ClassBuilder::Variant(std::uint32_t variant)
{
    m_variant = variant;
    return *this;
}

ClassBuilder& ClassBuilder::NoScores()
{
    m_scores = false;
    return *this;
}

// A second text for the same cell replaces the first.
ClassBuilder& ClassBuilder::Score(int category, int row, int column, const QString& text)
{
    m_scoreTexts[{category, row, column}] = text;
    return *this;
}

ClassBuilder& ClassBuilder::Maximum(int category, int column, const QString& text)
{
    m_maxima[{category, column}] = text;
    return *this;
}

std::unique_ptr<CGDoc> ClassBuilder::Build() const
{
    auto doc = std::make_unique<CGDoc>(AppState::Global());
    doc->m_info.className = QStringLiteral("Built Class");
    doc->m_studentCount = std::int16_t(m_students);
    for (int i = 0; i < m_students; ++i) {
        auto student = std::make_unique<CGBStudentRecord>();
        student->m_name = QStringLiteral("Student%1, Pupil").arg(i + 1, 3, 10, QLatin1Char('0'));
        // The length is stored apart from the name and must match it: "Student001, Pupil" gives
        // 17.
        student->m_nameLength = std::int16_t(student->m_name.size());
        student->m_seat = std::int16_t(i + 1);
        // One flag for each of the standard comments set below, so both use the same count.
        student->m_commentFlags.assign(kCommentCount, 0);
        doc->m_students.push_back(std::move(student));
    }
    doc->LinkStudents();
    doc->m_reports.standardComments = QStringList(kCommentCount, QString());

    auto subject = std::make_unique<CGBSubject>();
    subject->m_name = QStringLiteral("Subject");
    subject->m_weighted = m_weights.empty() ? 0 : 1;
    std::vector<CategorySetupRow> rows;
    for (int k = 1; k <= m_categories; ++k) {
        // Categories count from 1 but weights from 0: category 1 takes m_weights[0].
        const QString weight = m_weights.empty() ? QString() : QString::number(m_weights[std::size_t(k - 1)]);
        rows.push_back({QStringLiteral("Category %1").arg(k), QString::number(m_assignments), weight, false});
    }
    subject->SetUpCategories(rows, *doc);
    subject->m_gradeScale = DefaultLetterScale();
    // Moving the pointer into the list afterwards leaves the subject at the same address, so the
    // document can go on referring to it.
    doc->ShowSubject(*subject);
    doc->m_subjects.push_back(std::move(subject));
    doc->m_subjectCount = 1;

    // One generator serves the whole class, category by category and column by column, so another
    // number of students or columns changes the scores that follow.
    std::mt19937 random(m_variant);
    for (int k = 1; k <= m_categories; ++k) {
        CGBCategory& category = *doc->SubjectInFront()->Category(k);
        for (int c = 0; c < category.m_columnCount; ++c) {
            const auto given = m_maxima.find({k, c});
            const QString maximumText = given != m_maxima.end() ? given->second : QString::number(10 + 5 * c);
            // The heading keeps the text as given; only the number for GeneratedScore is held at 0
            // or above, as it needs.
            const int maximum = std::max(0, TextToInt(maximumText));
            category.HeaderCell(0, c)->SetText(QStringLiteral("A%1").arg(c + 1));
            category.HeaderCell(1, c)->SetText(maximumText);
            // m_scores is tested here rather than around the columns, so NoScores still leaves
            // headings and maximum points filled in.
            for (int r = 0; r < m_students && m_scores; ++r)
                SetScore(category.Cell(r, c), GeneratedScore(random, maximum));
        }
    }
    // Comes after the generated scores so that these texts win, and works with NoScores too. A
    // category or cell that comes back null is passed over.
    for (const auto& [key, text] : m_scoreTexts) {
        const auto& [k, r, c] = key;
        if (CGBCategory* category = doc->SubjectInFront()->Category(k))
            SetScore(category->Cell(r, c), text);
    }
    // Built as a class just opened: unmodified.
    doc->SetModified(false, false);
    return doc;
}
