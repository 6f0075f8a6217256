/*
 * Applies a picked colour to one entry of a subject's grade scale and carries it to entries with
 * the same letter in later chosen subjects. FirstChosen supplies the subject index and
 * EntriesToAsk the entry indexes that SetColour takes, and ColorRef packs the colour for it. The
 * colours live in the shared scale entries themselves.
 */
#include "model/GradeColorCoding.h"

#include "model/CGBGradeConverter.h"
#include "model/CGBSubject.h"
#include "model/ClassRecords.h"

#include <utility>

namespace {

bool Chosen(const std::vector<bool>& chosen, std::size_t subject)
{
    // A flag list shorter than the subject list is allowed; subjects beyond its end count as not
    // chosen.
    return subject < chosen.size() && chosen[subject];
}

} // namespace

std::uint32_t GradeColorCoding::ColorRef(int red, int green, int blue)
{
    // Red goes in the lowest byte: 255, 128, 0 gives 0x000080FF.
    return std::uint32_t(red & 0xFF) | std::uint32_t(green & 0xFF) << 8 | std::uint32_t(blue & 0xFF) << 16;
}

int GradeColorCoding::FirstChosen(const ClassRecords& doc, const std::vector<bool>& chosen)
{
    for (std::size_t s = 0; s < doc.m_subjects.size(); ++s) {
        if (Chosen(chosen, s))
            return int(s);
    }
    return -1;
}

std::vector<int> GradeColorCoding::EntriesToAsk(const CGBSubject& subject)
{
    std::vector<int> entries;
    for (int i = int(subject.m_gradeScale.size()) - 1; i >= 0; --i) {
        const auto& entry = subject.m_gradeScale[std::size_t(i)];
        if (entry && !entry->m_letter.isEmpty())
            entries.push_back(i);
    }
    return entries;
}

bool GradeColorCoding::SetColour(
    ClassRecords& doc, const std::vector<bool>& chosen, int first, int entry, std::uint32_t colour)
{
    if (first < 0 || std::size_t(first) >= doc.m_subjects.size())
        return false;
    const auto& scale = doc.m_subjects[std::size_t(first)]->m_gradeScale;
    if (entry < 0 || std::size_t(entry) >= scale.size() || !scale[std::size_t(entry)])
        return false;
    CGBGradeConverter& picked = *scale[std::size_t(entry)];
    bool changed = std::exchange(picked.m_color, colour) != colour;
    for (std::size_t s = std::size_t(first) + 1; s < doc.m_subjects.size(); ++s) {
        if (!Chosen(chosen, s))
            continue;
        for (const auto& other : doc.m_subjects[s]->m_gradeScale) {
            // The exchange must stand left of the "||": on the right it would be skipped once
            // changed is true, and later entries would keep their old colour.
            if (other && other->m_letter == picked.m_letter)
                changed = std::exchange(other->m_color, colour) != colour || changed;
        }
    }
    return changed;
}
