/*
 * Holds one band of a letter scale and converts both ways between its letter and minimum percent;
 * the colour is handed out but not archived.
 */
#include "model/CGBGradeConverter.h"

#include "platform/Archive.h"

namespace {

// A percent this far below the minimum still earns the band.
constexpr double kBandTolerance = 1.0 / 18.0;

} // namespace

void CGBGradeConverter::Serialize(Archive& ar)
{
    ar.Io(m_letter);
    ar.Io(m_minPercent);
}

void CGBGradeConverter::Set(const QString& letter, float minimum)
{
    m_letter = letter;
    m_minPercent = minimum;
}

bool CGBGradeConverter::LetterForPercent(QString& letter, float percent, std::uint32_t& colour) const
{
    colour = m_color;
    // The tolerance is about 0.056: with a minimum of 90, 89.95 earns the letter and 89.94 does
    // not.
    if (double(percent) >= double(m_minPercent) - kBandTolerance) {
        letter = m_letter;
        return true;
    }
    letter.clear();
    return false;
}

bool CGBGradeConverter::MatchLetter(const QString& letter, float& minimum, std::uint32_t& colour) const
{
    // Both outputs are written even on a mismatch, so the result must be checked before they are
    // used.
    minimum = m_minPercent;
    colour = m_color;
    return letter == m_letter;
}

bool CGBGradeConverter::ContainsChar(QChar c) const
{
    return m_letter.contains(c);
}
