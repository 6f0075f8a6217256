/*
 * Reads and writes each subject's report flag by position. Names, Of and Apply walk the class's
 * subjects in the same order, so an index means the same subject in all three while that list
 * stays unchanged.
 */
#include "studentreports/SubjectSelection.h"

#include "document/CGDoc.h"
#include "model/CGBSubject.h"

QStringList SubjectSelection::Names(const CGDoc& doc)
{
    QStringList names;
    // A null subject still takes a place, with an empty name, so later indexes stay aligned.
    for (const auto& subject : doc.m_subjects)
        names << (subject ? subject->m_name : QString());
    return names;
}

std::vector<bool> SubjectSelection::Of(const CGDoc& doc)
{
    std::vector<bool> selected;
    for (const auto& subject : doc.m_subjects)
        selected.push_back(subject && subject->m_selectedForReports != 0);
    return selected;
}

bool SubjectSelection::Apply(CGDoc& doc, const std::vector<bool>& selected)
{
    if (selected.size() != doc.m_subjects.size())
        return false;
    bool changed = false;
    for (std::size_t i = 0; i < selected.size(); ++i) {
        CGBSubject* subject = doc.m_subjects[i].get();
        // Compared as booleans: a stored 2 that is chosen again stays 2 and counts as no change.
        if (subject && (subject->m_selectedForReports != 0) != selected[i]) {
            subject->m_selectedForReports = selected[i] ? 1 : 0;
            changed = true;
        }
    }
    if (changed)
        doc.RecordEdited(false);
    return true;
}
