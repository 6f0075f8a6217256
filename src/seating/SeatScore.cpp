/*
 * Turns stored scores into the texts a seat shows, and typed text back into stored scores. For
 * display, AssignmentText finds the cell, PercentOf decides whether the score has a percent, and
 * the category's display mode picks letter, percent or points. Editing takes another path:
 * StoredText gives the raw text, CheckTypedChar filters single characters, and Store writes the
 * result only if it differs. Display and editing stay apart so that a rounded or marked text is
 * not saved as the score.
 */
#include "seating/SeatScore.h"

#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/FormatHelpers.h"
#include "model/GradeScales.h"

namespace {

// Stands for "no percent". Comparing it exactly is sound, because the constant is handed back
// unchanged.
constexpr float kNoPercent = 32000.0f;
constexpr int kPercentDecimals = 4;

QString WithoutPercentSigns(QString text)
{
    return text.remove(QLatin1Char('%'));
}

// The text as the grid shows it: a number rounded to the class's decimal places.
QString PointsText(const CGDoc& doc, const QString& text)
{
    // Text that is not a number, such as a letter, is shown as it was entered.
    if (!IsNumericText(text))
        return text;
    QString shown;
    FormatFloat(float(RoundToDecimals(TextToDouble(text), doc.m_decimalPlaces)), shown, doc.m_decimalPlaces);
    return shown;
}

// Takes 45 of 50 to 90. A missing, non-numeric or zero maximum gives kNoPercent, which also avoids
// a division by zero. The text is changed too: in a letters category a non-numeric score is
// replaced by its percent as a number.
float PercentOf(const CGBCategory& category, const CGBCellRecord* maximum, QString& text)
{
    if (IsNumericText(text)) {
        const QString maxText = maximum ? maximum->m_text : QString();
        const float max = ParseFloatText(maxText);
        if (!IsNumericText(maxText) || max == 0)
            return kNoPercent;
        return ParseFloatText(text) / max * 100.0f;
    }
    if (text.isEmpty())
        return kNoPercent;
    const bool letters = category.m_displayMode == DISPLAY_LETTERS;
    if (!letters && category.m_displayMode != DISPLAY_PERCENTS)
        return kNoPercent;
    float percent = 0;
    std::uint32_t colour = 0;
    category.LetterToPercent(percent, text, colour);
    if (letters)
        FormatFloat(percent, text, kPercentDecimals);
    return percent;
}

} // namespace

const QString SeatScore::kNotAScore = QStringLiteral("You have entered something other than a valid score.");

const CGBCategory* SeatScore::Category(const CGBSubject* subject, int index)
{
    if (!subject || index < 0 || std::size_t(index) >= subject->m_categories.size())
        return nullptr;
    return subject->m_categories[std::size_t(index)];
}

void SeatScore::SummaryTexts(const CGDoc& doc, const CGBSubject* subject, const CGBStudentRecord& student,
    QString& score, QString& grade)
{
    const CGBCategory* summary = Category(subject, 0);
    if (!summary)
        return;
    const bool weighted = subject->m_weighted != 0;
    const int row = student.m_seat - 1;
    // Weighted subjects read columns 0 and 1. Unweighted ones read 1 and 2, or 0 and 2 in a
    // standards-based class.
    const int firstColumn = !weighted && !doc.m_standardsBased ? 1 : 0;
    const int secondColumn = weighted ? 1 : 2;
    auto take = [&](int column, QString& text) {
        if (summary->GetCellIndex({column, row}, false) == 0)
            return;
        const CGBCellRecord* cell = summary->Cell(row, column);
        text = cell ? cell->m_text : QString();
    };
    take(firstColumn, score);
    take(secondColumn, grade);
}

bool SeatScore::AssignmentText(CGDoc& doc, CGBSubject* subject, const CGBStudentRecord& student, int category,
    int column, QString& text, CGBCellRecord*& cell)
{
    CGBCategory* shown = subject ? subject->Category(category) : nullptr;
    if (!shown || column < 0 || shown->m_columnCount <= 0)
        return false;
    const int n = shown->m_columnCount;
    const int row = student.m_seat - 1;
    // The header cells lie row by row, n to a row, and the maximums are the second row: with 5
    // columns, column 2 has its maximum at index 7.
    const std::size_t maximumIndex = std::size_t(n + column % n);
    if (shown->m_headerCells.size() <= maximumIndex || int(shown->m_cells.size()) < column
        || shown->GetCellIndex({column, row}, false) == 0)
        return false;
    cell = shown->Cell(row, column);
    if (!cell) {
        text.clear();
        return true;
    }
    QString value = cell->m_text;
    const float percent = PercentOf(*shown, shown->m_headerCells[maximumIndex].get(), value);
    // A score that is both late and incomplete shows only the late mark.
    const QString suffix = cell->m_late ? QStringLiteral(" -L") : cell->m_incomplete ? QStringLiteral(" -i") : QString();
    if (percent != kNoPercent && shown->m_displayMode == DISPLAY_LETTERS) {
        std::uint32_t colour = 0;
        QString letter;
        shown->PercentToLetter(percent, letter, colour);
        text = letter + suffix;
    } else if (percent != kNoPercent && shown->m_displayMode == DISPLAY_PERCENTS) {
        QString shownPercent;
        // The number comes from the cell's own percent text; the percent computed above only
        // decides that there is one to show. The sign is stripped before the conversion and added
        // again afterwards, so a stored "87.456%" with one decimal place shows as 87.5%.
        FormatFloat(float(RoundToDecimals(TextToDouble(WithoutPercentSigns(cell->m_percentText)), doc.m_decimalPlaces)),
            shownPercent, doc.m_decimalPlaces);
        text = shownPercent + QLatin1Char('%') + suffix;
    } else {
        text = PointsText(doc, value) + suffix;
    }
    return true;
}

QString SeatScore::StoredText(const CGBCellRecord& cell)
{
    const bool percents = cell.Owner() && cell.Owner()->m_displayMode == DISPLAY_PERCENTS;
    return percents ? WithoutPercentSigns(cell.m_percentText) : cell.m_text;
}

bool SeatScore::Store(CGDoc& doc, CGBCellRecord& cell, const QString& typed)
{
    // Leaving the editor without a change must not mark the class modified or invalidate its
    // grades.
    if (typed == StoredText(cell))
        return false;
    if (cell.Owner() && cell.Owner()->m_displayMode == DISPLAY_PERCENTS) {
        cell.m_percentText = WithoutPercentSigns(typed);
        // The points follow from the percent and the maximum, so the percent text has to be set
        // first. An emptied percent empties the points as well.
        cell.UpdatePointsText(cell.MaximumCell());
        if (cell.m_percentText.isEmpty())
            cell.SetText(QString());
    } else {
        cell.SetText(typed);
    }
    doc.SetModified(true, true);
    return true;
}

SeatScore::Typed SeatScore::CheckTypedChar(const CGBSubject* subject, const CGBStudentRecord* student,
    const CGBCellRecord* cell, QChar c)
{
    const char16_t code = c.unicode();
    // Codes 33 to 40 run from "!" to "(", so a typed "%" is dropped without being reported as
    // invalid. This comes before the test for a student, so these keys are dropped on every seat.
    if (code == u'\t' || code == u'\r' || code == u'\n' || (code >= 33 && code <= 40))
        return Typed::Drop;
    if (!student || student->m_archived || !cell)
        return Typed::Drop;
    // Checked at every length, the cell's limit included: a character let through unchecked
    // at the limit could put any text into the score.
    const bool allowed = c.isDigit() || GradeScales::IsGradeLetterChar(subject, c) || code == 8
        || code == u'-' || code == u'.' || code == u'E' || code == u'e';
    return allowed ? Typed::Accept : Typed::Invalid;
}
