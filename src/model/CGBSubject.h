#pragma once

#include "platform/ArchiveObject.h"
#include "platform/OwnedList.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class CGBCategory;
class CGBGradeConverter;
class ClassRecords;

// One row of the categories set-up: what the teacher entered for a category.
struct CategorySetupRow {
    QString name;        // a row without a name makes no category
    QString assignments; // number of assignment columns; below 1 or not a number gives 1
    QString weight;      // weight in whole percent (weighted subjects)
    bool dontCount = false; // excluded from the final averages (unweighted and standards)
};

// One subject of a class: its categories (element 0 the "Summary" pseudo-category), the
// weight of each real category in hundredths of a percent, its grading scale and whether
// its categories are weighted. In a standards-based class the scale holds the document's
// rubric entries.
class CGBSubject : public ArchiveObject
{
public:
    CGBSubject();
    ~CGBSubject() override;

    const char* ClassName() const override { return "CGBSubject"; }
    // The category count is the list size - 1 afterwards in both directions. Term weights
    // and the selected-for-reports switch travel in appended blocks.
    void Serialize(Archive& ar) override;

    // Builds the subject's scale and categories for the document's students from the
    // set-up rows: a "Summary" sized for the grading system and one category per named row
    // (numbered from 2), each with its score cells, two header rows and assignment records.
    // Unnamed rows are left out: true when there were any, for the caller to tell the
    // teacher. The name, the weighted flag and the number are set beforehand; the default
    // letter scale and the weights check are the caller's.
    bool SetUpCategories(const std::vector<CategorySetupRow>& rows, ClassRecords& doc);
    // True when the category weights total exactly 100 percent.
    bool WeightsTotalHundred() const;
    // Columns of the "Summary" for n categories: 2n + 1 standards-based, 2n + 2 weighted,
    // 3n + 3 total points.
    static int SummaryColumns(int categories, bool standardsBased, bool weighted);

    // Category k (0 = "Summary"); null outside the list. A subject read as const hands out
    // its categories as const.
    const CGBCategory* Category(int k) const { return m_categories.Get(std::size_t(k)); }
    CGBCategory* Category(int k) { return m_categories.Get(std::size_t(k)); }
    // Weight of category k (1-based) in hundredths of a percent; 0 outside the list.
    std::uint32_t CategoryWeight(int k) const;
    // Sets it; nothing outside the list.
    void SetCategoryWeight(int k, std::uint32_t hundredths);
    // Weight in percent of grading period p (0-based); 0 outside the list.
    std::uint32_t TermWeight(int period) const;
    // Tells every category which document it belongs to and that this subject holds it.
    void SetDocument(ClassRecords* doc);

    // ---- letters of the subject's scale
    // The percent that a letter stands for: the midpoint between its minimum and the next
    // higher entry's (100 above the first); the lowest letter is worth 10 below the next
    // one's minimum. A letter that matches no entry is valued like the last entry. False,
    // with 0, when that value is 0 or there is no scale.
    bool LetterToPercent(float& percent, const QString& letter, std::uint32_t& colour) const;
    // The letter and colour of the first entry that the percent reaches. When none does, an
    // empty letter and the last entry's colour; with no scale both are left as they were.
    void PercentToLetter(float percent, QString& letter, std::uint32_t& colour) const;

    QString m_name;
    std::int32_t m_categoryCount = 0; // real categories: the list size - 1
    std::int32_t m_number = 0;
    std::int32_t m_reportLineStep = 0; // not stored
    std::uint8_t m_weighted = 0;
    std::uint8_t m_selectedForReports = 1;
    OwnedList<CGBCategory> m_categories; // as const from a const subject
    std::vector<std::shared_ptr<CGBGradeConverter>> m_gradeScale; // highest band first
    std::vector<std::uint32_t> m_weights;     // entry k - 1 for category k
    std::vector<std::uint32_t> m_termWeights; // entry p for period p; the current one last

    // The grade calculation's state of the subject (GradeCalculator), not stored: the
    // grades-up-to-date latch with what the grades were calculated with (the missing-work
    // switch, the class's decimal places) and whether they found late marks; whether the
    // latch holds a run that the missing-maximum finding stopped.
    std::uint8_t m_gradesUpToDate = 0;
    bool m_gradesExcuseMissing = false;
    int m_gradesDecimalPlaces = 0;
    std::uint8_t m_gradesLateMarks = 0;
    bool m_gradesStopped = false;
};
