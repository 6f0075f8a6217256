#pragma once

#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "support/ClassBuilder.h"

#include <QStringList>

#include <memory>

// A class of three students and two categories of two assignments, in one of the three
// grading systems, whose texts hold commas, double quotes and characters above 127. The
// summary cells are set by hand so that the exports' bytes do not depend on the grade
// arithmetic.
enum class GradingSystem { TotalPoints, Weighted, Standards };

inline void SetTexts(OwnedList<CGBCellRecord>& cells, const QStringList& texts)
{
    cells.clear();
    for (const QString& text : texts) {
        cells.push_back(std::make_unique<CGBCellRecord>());
        cells.back()->m_text = text;
    }
}

inline std::unique_ptr<CGDoc> SmallClass(GradingSystem system)
{
    ClassBuilder builder;
    builder.Students(3).Assignments(2).NoScores();
    if (system == GradingSystem::Weighted)
        builder.Weighted({60, 40});
    else
        builder.Categories(2);
    builder.Score(1, 0, 0, QStringLiteral("9")).Score(1, 0, 1, QStringLiteral("e"));
    builder.Score(1, 2, 0, QStringLiteral("B+")).Score(2, 1, 1, QStringLiteral("12"));
    auto doc = builder.Build();
    doc->m_standardsBased = system == GradingSystem::Standards;
    doc->m_info.className = QStringLiteral("Algebra 1");
    doc->m_info.period = QStringLiteral("3rd");
    doc->m_info.sectionId = QStringLiteral("S-12");
    doc->m_info.termName = QStringLiteral("Fall");

    const QString names[] = {QStringLiteral("Smith, John"), QStringLiteral("O\"Brien, Zo\u00eb"), QStringLiteral("Mary Ann Nu\u00f1ez")};
    const QString ids[] = {QStringLiteral("101"), QString(), QStringLiteral("103")};
    for (int i = 0; i < 3; ++i) {
        CGBStudentRecord& student = *doc->m_students[std::size_t(i)];
        student.m_name = names[i];
        student.m_nameLength = std::int16_t(names[i].size());
        student.m_idNumber = ids[i];
    }

    CGBSubject& subject = *doc->SubjectInFront();
    subject.m_name = QStringLiteral("Geometr\u00eda \"A\"");
    subject.Category(1)->m_name = QStringLiteral("Homework, daily");
    subject.Category(2)->m_name = QStringLiteral("Tests");
    subject.Category(1)->SetTotalPoints(25);
    subject.Category(2)->SetTotalPoints(40);
    subject.Category(1)->HeaderCell(0, 1)->m_text = QStringLiteral("Q \"2\"");

    CGBCategory& summary = *subject.Category(0);
    switch (system) {
    case GradingSystem::TotalPoints:
        SetTexts(summary.m_cells, {"30", "92.5%", "A-", "9", "100%", "0", "21", "87.5%", "1",
                                   "", "", "", "", "", "", "", "", "",
                                   "20.5", "51.3%", "F", "8.5", "85%", "1", "12", "40%"});
        break;
    case GradingSystem::Weighted:
        SetTexts(summary.m_cells, {"91.5%", "A-", "95%", "0", "86.3%", "1",
                                   "", "", "", "", "", "",
                                   "61%", "D-", "85%", "1", "25%"});
        break;
    case GradingSystem::Standards:
        SetTexts(summary.m_cells, {"3.5", "4", "0", "3", "1", "", "", "", "", "", "2", "2.5", "1", "1.5"});
        break;
    }
    summary.m_columnCount = std::int16_t(CGBSubject::SummaryColumns(2, doc->m_standardsBased, subject.m_weighted != 0));
    summary.m_rowCount = 3;
    return doc;
}

// Gives the class two earlier grading periods with the term weights and a term cell text
// per cell (row after row).
inline void AddEarlierPeriods(CGDoc& doc, const QStringList& termTexts)
{
    doc.m_previousTermCount = 2;
    doc.m_hasPreviousTerms = 1;
    doc.SubjectInFront()->m_termWeights = {25, 35, 40};
    SetTexts(doc.SubjectInFront()->Category(0)->m_termCells, termTexts);
}
