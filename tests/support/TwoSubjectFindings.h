#pragma once

#include "bench/ClassGenerator.h"
#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"

#include <memory>

// What a class gives the calculation to tell: a score in a column without maximum (the
// calculation of its subject stops), a category that drops every score, or an empty category
// in a class never asked whether empty categories are excused.
enum class Finding { MissingMaximum, DropsEveryScore, EmptyCategory };

// The start of what the teacher is told of each finding.
inline const char* ToldOf(Finding finding)
{
    static const char* const told[] = {
        "Assignments have been entered without a maximum point value",
        "The drop low scores feature has been selected",
        "You have categories with no assignments entered.",
    };
    return told[int(finding)];
}

// `where` of TwoSubjects: the finding in both subjects.
inline constexpr int kBothSubjects = 2;

// Two weighted subjects of three students, Math and Reading, Reading in front; the finding
// in subject `where` (0 Math, 1 Reading), in both (kBothSubjects), or nowhere (-1). The
// grades are due.
inline std::unique_ptr<CGDoc> TwoSubjects(Finding finding, int where)
{
    auto doc = ClassGenerator::Generate(
        { .students = 3, .subjects = 2, .categories = 2, .assignments = 3, .weighted = true });
    doc->m_subjects[0]->m_name = QStringLiteral("Math");
    doc->m_subjects[1]->m_name = QStringLiteral("Reading");
    doc->ShowSubject(*doc->m_subjects[1]);
    doc->m_excuseEmptyAsked = 1;
    for (int s = 0; s < 2; ++s) {
        if (s != where && where != kBothSubjects)
            continue;
        CGBSubject& subject = *doc->m_subjects[std::size_t(s)];
        CGBCategory& category = *subject.Category(1);
        if (finding == Finding::MissingMaximum) {
            category.HeaderCell(1, 2)->SetText(QString());
            category.Cell(0, 2)->SetText(QStringLiteral("8"));
        }
        if (finding == Finding::DropsEveryScore) {
            category.m_dropLowest = 1;
            category.m_dropCount = 3;
        }
        if (finding == Finding::EmptyCategory) {
            for (auto& cell : subject.Category(2)->m_cells)
                cell->SetText(QString());
            doc->m_excuseEmptyAsked = 0;
        }
    }
    doc->InvalidateGrades();
    return doc;
}

// Saves the class with the subject of the finding not in front: saving calculates the
// subject in front, which would settle the empty-categories question before a route asks it.
inline bool SaveWithFindingDue(CGDoc& doc, int where, const QString& path)
{
    doc.ShowSubject(*doc.m_subjects[where == 1 ? 0 : 1]);
    return doc.DoSave(path);
}
