/*
 * Builds a generated class, clears the late mark of every cell in it, then sets a single one on a
 * known score. The result is marked modified and has that score's subject in front.
 */
#include "support/LateMarksClass.h"

#include "bench/ClassGenerator.h"
#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"

std::unique_ptr<CGDoc> LateMarksInTheMiddleSubject(int students)
{
    auto doc = ClassGenerator::Generate(
        {.students = students, .subjects = 3, .categories = 2, .assignments = 3, .attendanceMarks = 0});
    for (const auto& subject : doc->m_subjects) {
        for (const auto& category : subject->m_categories) {
            for (const auto& cell : category->m_cells) {
                // A cell pointer can be null, so it is tested before the write.
                if (cell)
                    cell->m_late = 0;
            }
        }
    }
    // With subjects 0, 1 and 2, index 1 is the middle one; this depends on the count of three
    // asked for above.
    CGBSubject* middle = doc->m_subjects[1].get();
    CGBCellRecord& late = *middle->Category(1)->Cell(0, 0);
    late.SetText(QStringLiteral("5"));
    late.m_late = 1;
    doc->SetModified(true, true);
    doc->ShowSubject(*middle);
    return doc;
}
