#pragma once

#include "platform/ArchiveObject.h"

#include <QString>

#include <cstdint>

// One band of a letter-grade scale: a letter (or a level text of a standards-based
// class), the lowest percent (or level value) that earns it and the colour in which
// grades with this letter are drawn (0 = the default colour). Scales are lists of entries,
// highest band first; lookups ask the entries in order and take the first that accepts.
class CGBGradeConverter : public ArchiveObject
{
public:
    const char* ClassName() const override { return "CGBGradeConverter"; }
    // The letter and the minimum; the colour travels in an appended block of the class file.
    void Serialize(Archive& ar) override;

    void Set(const QString& letter, float minimum);
    // Always gives the entry's colour. When the percent reaches the band (at most 1/18
    // below the minimum) gives the letter and returns true; otherwise an empty letter.
    bool LetterForPercent(QString& letter, float percent, std::uint32_t& colour) const;
    // Always gives the entry's minimum and colour; true when the letter equals the entry's
    // letter exactly (case-sensitive).
    bool MatchLetter(const QString& letter, float& minimum, std::uint32_t& colour) const;
    bool ContainsChar(QChar c) const;

    QString m_letter;
    float m_minPercent = 0;
    std::uint32_t m_color = 0;
};
