/*
 * Draws and edits a grid of score records whose cells are numbered from 1, row by row; the record
 * of a cell is found at index cell - 1 of the list from CellList. Screen and print both end in
 * DrawCell, which passes an existing record to DrawScore, where PercentOf and the category's
 * display mode decide what appears. Edits fetch their record through GetCellRecord, which fills an
 * empty slot, and pass over rows that RowIsLocked reports. OnInitialUpdate must run before
 * drawing, since it sets the fonts and metrics that DrawScore measures with.
 */
#include "grid/ui/CGBGradePane.h"

#include "document/CGDoc.h"
#include "grid/CellBlockText.h"
#include "grid/ui/CGBEditCell.h"
#include "grid/ui/CGBSplit.h"
#include "grid/ui/GridClipboard.h"
#include "grid/ui/GridLines.h"
#include "shell/PageText.h"
#include "grid/ui/GridPrintContext.h"
#include "grid/ui/GridStyle.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/CategoryScores.h"
#include "model/FormatHelpers.h"
#include "model/GradeScales.h"
#include "platform/AppState.h"
#include "platform/Prompt.h"
#include "resources/CommandIds.h"
#include "shell/ShellTexts.h"

#include <QFontInfo>
#include <QPainter>

#include <algorithm>

namespace {

const QString kNotAScore = QStringLiteral("Something other than a score or grade has been entered.");

// Late wins over incomplete: a record with both flags shows " -L" alone. The leading space keeps
// the mark apart from the score it is appended to.
QString MarkOf(const CGBCellRecord& record)
{
    if (record.m_late)
        return QStringLiteral(" -L");
    if (record.m_incomplete)
        return QStringLiteral(" -i");
    return {};
}

// The marks of a score that the cell pop-up sets and removes.
struct MarkCommand {
    int id;
    CGBCellRecord::Mark mark;
    bool on;
};
constexpr MarkCommand kMarkCommands[] = {
    {ID_MARK_LATE, CGBCellRecord::Mark::Late, true},
    {ID_REMOVE_LATE_MARK, CGBCellRecord::Mark::Late, false},
    {ID_MARK_INCOMPLETE, CGBCellRecord::Mark::Incomplete, true},
    {ID_REMOVE_INCOMPLETE_MARK, CGBCellRecord::Mark::Incomplete, false},
    {ID_CHECK_MARK, CGBCellRecord::Mark::Check, true},
    {ID_REMOVE_CHECK_MARK, CGBCellRecord::Mark::Check, false},
};

// Matches the single letter exactly, so "ex" or "e " does not count. DrawScore shows such a text
// as it stands, with neither percent nor mark.
bool IsExcused(const QString& text)
{
    return text == QLatin1String("e") || text == QLatin1String("E");
}

} // namespace

CGBGradePane::CGBGradePane(CGDoc* doc, CGBSplit* split, QWidget* parent)
    : CGBGradePane(doc, split, PANE_KIND_GRADE, parent)
{
}

// Lets a derived pane pass its own kind, which decides the typing rule, the row lock and the
// editor's offset.
CGBGradePane::CGBGradePane(CGDoc* doc, CGBSplit* split, std::uint32_t kind, QWidget* parent)
    : CGBCellPane(doc, split, kind, parent)
{
    Commands().Set({.id = ID_EDIT_FILL_RIGHT, .run = [this] { OnEditFill(true); }});
    Commands().Set({.id = ID_EDIT_FILL_DOWN, .run = [this] { OnEditFill(false); }});
    // Check marks go only into a category that is left out of the grades.
    const auto excludedCategory = [this] { return m_pCategory && m_pCategory->m_excluded; };
    // One handler serves the whole table, with each entry captured by value. The check mark
    // entries get a condition that reads the category when it is called; the others pass an empty
    // function.
    for (const MarkCommand& command : kMarkCommands)
        Commands().Set({.id = command.id,
            .run = [this, command] { SetMark(command.mark, command.on); },
            .enabled = command.mark == CGBCellRecord::Mark::Check ? excludedCategory : std::function<bool()>()});
}

void CGBGradePane::OnInitialUpdate()
{
    CGBCellPane::OnInitialUpdate();
    m_gridFont = GridStyle::GridFont();
    m_smallBoldFont = GridStyle::SmallBoldFont();
    m_boldFont = m_smallBoldFont;
    // QFontInfo gives the real pixel size even for a font set in points, where QFont itself would
    // answer -1. A grid font of 13 pixels gives a bold font of 12; the lower bound of 1 is there
    // because Qt refuses a size of zero.
    m_boldFont.setPixelSize(std::max(1, QFontInfo(m_gridFont).pixelSize() - 1));
    m_gridMetrics = CachedFontMetrics(m_gridFont);
    m_smallMetrics = CachedFontMetrics(m_smallBoldFont);
    m_boldMetrics = CachedFontMetrics(m_boldFont);
    m_smallCharWidth = m_smallMetrics.Width(QStringLiteral("Y"));
}

OwnedList<CGBCellRecord>* CGBGradePane::CellList() const
{
    return m_pCategory ? &m_pCategory->m_cells : nullptr;
}

// Looks up without creating, so drawing and copying leave empty slots empty. Null means that there
// is no category, that the number is out of range or that the slot has no record yet.
CGBCellRecord* CGBGradePane::CellRecord(int cell) const
{
    auto* cells = CellList();
    if (!cells || cell < 1 || std::size_t(cell) > cells->size())
        return nullptr;
    return (*cells)[std::size_t(cell - 1)].get();
}

CGBAbstractCell* CGBGradePane::ExistingCell(int cell) const
{
    return CellRecord(cell);
}

// The lookup for edits: an empty slot inside the list gets a new record, but the list itself is
// not lengthened. Callers still have to test for null, as a cell past the end of the list or of
// the grid has no record.
CGBCellRecord* CGBGradePane::GetCellRecord(int cell)
{
    auto* cells = CellList();
    if (!cells || cell < 1 || cell > m_rows * m_columns || std::size_t(cell) > cells->size())
        return nullptr;
    auto& slot = (*cells)[std::size_t(cell - 1)];
    if (!slot)
        slot = std::make_unique<CGBCellRecord>(m_doc, m_pCategory, cell - 1);
    return slot.get();
}

CGBStudentRecord* CGBGradePane::StudentOfCell(int cell) const
{
    if (!m_doc || cell < 1)
        return nullptr;
    const int row = Geometry().CellIndexToPos(cell).row;
    if (row < 0 || std::size_t(row) >= m_doc->m_students.size())
        return nullptr;
    return m_doc->m_students[std::size_t(row)].get();
}

// A row without a student counts as unlocked, so code that needs a student must also ask
// StudentOfCell, as OnChar and SetMark do.
bool CGBGradePane::RowIsLocked(int cell) const
{
    if (m_paneKind == PANE_KIND_ASSIGN)
        return false;
    const CGBStudentRecord* student = StudentOfCell(cell);
    return student && student->m_archived;
}

// ---- typing

TypedCharRule CGBGradePane::TypingRule(int) const
{
    // The cell does not matter here; the parameter is there for overrides that have different
    // rules within one pane.
    return m_paneKind == PANE_KIND_GRADE ? TypedCharRule::Score : TypedCharRule::FreeText;
}

void CGBGradePane::OnChar(QChar c)
{
    if (m_currentCell == 0 || c == QChar('\t') || c == QChar('\r') || c == QChar('\n') || !m_doc)
        return;
    // The character is checked before anything changes, so a refused one leaves the
    // cell as it was.
    const TypedCharRule rule = TypingRule(m_currentCell);
    // Which letters count as grades depends on the subject in front, so the test is handed to the
    // typing rule as a function.
    const auto isLetter
        = [this](QChar ch) { return GradeScales::IsGradeLetterChar(m_doc->SubjectInFront(), ch); };
    if (!AcceptsTypedChar(rule, c, isLetter)) {
        GridStyle::Beep();
        // Free text is refused with the beep alone, since the message speaks of scores and grades.
        if (rule != TypedCharRule::FreeText && AppState::Global().prompt)
            AppState::Global().prompt->Inform(ShellTexts::kProgramTitle, kNotAScore, Prompt::Icon::Warning);
        return;
    }
    // This comes after the character check, so a wrong character is reported even in an archived
    // student's row, while a valid one is dropped there in silence.
    if (m_paneKind == PANE_KIND_GRADE && (!StudentOfCell(m_currentCell) || RowIsLocked(m_currentCell)))
        return;
    TypeIntoCell(c);
}

void CGBGradePane::TypeIntoCell(QChar c)
{
    CGBCellRecord* record = GetCellRecord(m_currentCell);
    if (!record)
        return;
    BeginTyping();
    // A check mark left on would hide the new text, because DrawScore draws the mark and stops.
    if (m_paneKind != PANE_KIND_ASSIGN) {
        record->m_late = 0;
        record->m_checkMark = 0;
    }
    // The first character typed after the flag was set replaces the old entry. The flag is reset
    // below, so the characters that follow go on with the same entry instead of clearing it again.
    if (m_replaceOnType)
        record->Clear();
    const bool percentMode
        = m_paneKind == PANE_KIND_GRADE && m_pCategory && m_pCategory->m_displayMode == DISPLAY_PERCENTS;
    // The steps below run even when the character found no room, because the marks and the old
    // text may already have been cleared.
    if (!record->TypeChar(c, record->MaximumCell(), percentMode))
        CellTextLimitReached();
    RepaintCell(m_currentCell);
    m_replaceOnType = false;
    SetModified(true);
    UpdateWidth();
}

void CGBGradePane::RecalcWidth()
{
    if (!m_pCategory || m_pCategory->IsSummary())
        return;
    // The split lays out its geometry again only when the category answers true, which spares a
    // new layout after edits that leave the width alone.
    if (m_pCategory->RecalcCellWidth(true) && m_split)
        m_split->RefreshGeometry();
}

void CGBGradePane::UpdateWidth()
{
    if (!m_pCategory || m_pCategory->IsSummary())
        return;
    if (m_pCategory->UpdateCellWidth(true) && m_split)
        m_split->RefreshGeometry();
}

void CGBGradePane::OnDeleteKey()
{
    // An archived student's scores are kept as they were, as typing keeps them.
    if (RowIsLocked(m_currentCell))
        return;
    // Noted before the base class handles the key; without a record there was no text that could
    // have counted towards the width.
    const bool cell = CellRecord(m_currentCell) != nullptr;
    CGBCellPane::OnDeleteKey();
    if (cell)
        UpdateWidth();
}

void CGBGradePane::ShowUndone(int cell)
{
    CGBCellPane::ShowUndone(cell);
    RecalcWidth();
}

// ---- in-place editing

bool CGBGradePane::BeginEdit(int cell)
{
    if (cell == 0 || !m_doc || RowIsLocked(cell))
        return false;
    CGBCellRecord* record = GetCellRecord(cell);
    if (!record)
        return false;
    // A cell of 60 by 20 pixels gives an editor of 56 by 15, which the next line then moves 1 or 2
    // pixels right and 2 down.
    QRect rect = GetCellRect(cell).adjusted(2, 0, -2, -5);
    rect.translate(m_paneKind == PANE_KIND_ASSIGN ? QPoint(2, 2) : QPoint(1, 2));
    OpenEditor(cell, rect, Qt::AlignRight, record->GetDisplayText(), false);
    return true;
}

void CGBGradePane::EndEdit()
{
    CloseEditor([this](int cell, const QString& text) {
        // The record is looked up again by its cell number instead of being kept from BeginEdit,
        // and the text is dropped if the cell has none by now.
        if (CGBCellRecord* record = GetCellRecord(cell))
            record->SetText(text);
    });
}

// ---- drawing

void CGBGradePane::OnDraw(QPainter& painter, const QRect& visible)
{
    // The base class paints first, so the separators and the edge lie on top of what it drew.
    CGBCellPane::OnDraw(painter, visible);
    DrawRowSeparators(painter, visible, m_columnWidth, m_columns);
    DrawEdge(painter, m_totalWidth, m_totalHeight);
}

void CGBGradePane::DrawRowSeparators(
    QPainter& painter, const QRect& visible, int columnWidth, int columns) const
{
    // One line per row boundary, broken 4 pixels either side of every column edge.
    const int first = std::max(1, visible.top() / m_rowHeight);
    // A boundary is the last pixel line of the row above it, hence the extra row: with rows of 20
    // pixels and a visible bottom of 99, 99 / 20 + 1 is 5, and the line of row 5 lies at y = 99.
    // The outer bottom line is left to DrawEdge.
    const int last = std::min(m_rows - 1, visible.bottom() / m_rowHeight + 1);
    const int firstColumn = std::max(0, visible.left() / columnWidth);
    const int lastColumn = std::min(columns - 1, visible.right() / columnWidth);
    for (int row = first; row <= last; ++row) {
        const int y = m_rowHeight * row - 1;
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const int x = column * columnWidth + 4;
            GridStyle::HLine(painter, x, y, columnWidth - 8, Qt::black);
        }
    }
}

void CGBGradePane::DrawEdge(QPainter& painter, int width, int height) const
{
    const auto colours = GridStyle::EdgeColours();
    // Five strokes are laid around one another, each a pixel further out and a pixel longer, so
    // that they meet in the corner. For a grid of 300 by 200, stroke 2 runs along y = 202 and x =
    // 302 and closes at that point. EdgeColours must supply at least five colours.
    for (int i = 0; i < 5; ++i) {
        GridStyle::HLine(painter, 0, height + i, width + 1 + i, colours[std::size_t(i)]);
        GridStyle::VLine(painter, width + i, 0, height + 1 + i, colours[std::size_t(i)]);
    }
}

// Returns the percent a score stands for, or NO_PERCENT. The text is changed as well when a letter
// is read in letter mode, so callers pass a copy. A category must be present, which DrawCell
// checks beforehand.
float CGBGradePane::PercentOf(const CGBCellRecord& record, QString& text) const
{
    const int mode = m_pCategory->m_displayMode;
    if (IsNumericText(text)) {
        // A percent entry stands for its own number, a score for its share of the maximum.
        if (text.trimmed().endsWith(QLatin1Char('%')))
            return NarrowToFloat(TextToDouble(text));
        const CGBCellRecord* maximum = record.MaximumCell();
        const QString max = maximum ? maximum->m_text : QString();
        // A missing, non-numeric or zero maximum ends here, which also keeps the division below
        // from dividing by zero. With a maximum of 50, a score of 45 gives 90.
        if (!IsNumericText(max) || TextToDouble(max) == 0)
            return NO_PERCENT;
        return NarrowToFloat(TextToDouble(text) / TextToDouble(max) * 100.0);
    }
    // Letters are turned into percents in these two modes only; in the others a letter grade
    // reaches DrawScore without a percent and is drawn as text.
    if (text.isEmpty() || (mode != DISPLAY_LETTERS && mode != DISPLAY_PERCENTS))
        return NO_PERCENT;
    float percent = 0;
    std::uint32_t colour = 0;
    if (!m_pCategory || !m_pCategory->LetterToPercent(percent, text, colour))
        return NO_PERCENT;
    // The letter becomes its percent in figures, so that the numeric test in DrawScore's letter
    // mode lets it through and the letter is looked up again from the percent.
    if (mode == DISPLAY_LETTERS)
        text = FormatFixed(percent, 4);
    return percent;
}

void CGBGradePane::DrawCell(QPainter& painter, int cell, const QRect& rect)
{
    // DrawScore, Dropped and PercentOf use the category or the document without a test of their
    // own and rely on this one.
    if (!m_pCategory || !m_doc || cell < 1 || cell > m_rows * m_columns)
        return;
    if (const CGBCellRecord* record = CellRecord(cell))
        DrawScore(painter, *record, rect, Dropped(cell, *record));
}

bool CGBGradePane::Dropped(int cell, const CGBCellRecord& record) const
{
    if (!m_pCategory->m_dropLowest)
        return false;
    if (!RowIsLocked(cell))
        return record.m_dropped != 0;
    const CellPos pos = Geometry().CellIndexToPos(cell);
    // The row is worked out as a whole, because which score is dropped depends on the others in
    // it.
    return ArchivedRowScores(pos.row).CellAt(pos.row, pos.column).dropped;
}

// Keeps a single row, which suits drawing that goes through a row cell by cell. Category, row,
// change count and switch must all match, or the row is worked out again. The returned reference
// is good until a call for other values replaces it.
const CategoryScores& CGBGradePane::ArchivedRowScores(int row) const
{
    const bool excuseMissing = m_doc->Program().excuseMissingAssignments;
    const ArchivedRowDrops* kept = m_archivedRowDrops ? &*m_archivedRowDrops : nullptr;
    if (kept && kept->category == m_pCategory && kept->row == row && kept->changes == m_doc->Changes()
        && kept->excuseMissing == excuseMissing)
        return kept->scores;
    m_archivedRowDrops.emplace(ArchivedRowDrops{m_pCategory, row, m_doc->Changes(), excuseMissing,
        m_pCategory->RowWithDrops(m_pCategory->Subject(), excuseMissing, row)});
    return m_archivedRowDrops->scores;
}

void CGBGradePane::DrawScore(QPainter& painter, const CGBCellRecord& record, const QRect& rect, bool dropped)
{
    // The fonts' metrics are measured once per showing and each distinct text once; a
    // cell only looks them up. The texts are gathered while the visible cells or a printed
    // page are drawn, and drawn at once otherwise.
    const QFont* font = &m_gridFont;
    const CachedFontMetrics* current = &m_gridMetrics;
    QColor colour = Qt::black;
    // Font and metrics are switched together, so that a text is measured with the font it is drawn
    // in. drawAt uses whatever is selected when it is called, so select has to come first.
    const auto select = [&](const QFont& chosen, const CachedFontMetrics& metrics) {
        font = &chosen;
        current = &metrics;
    };
    const auto setColour = [&](const QColor& chosen) { colour = chosen; };
    // Callers give the top of the text; the ascent of the current font is added because text is
    // placed by its baseline.
    const auto drawAt = [&](int x, int textTop, const QString& text) {
        DrawCellText(painter, *font, colour, QPoint(x, textTop + current->Ascent()), text);
    };
    const auto gridWidth = [&](const QString& text) { return m_gridMetrics.Width(text); };

    const int left = rect.left();
    const int top = rect.top();
    // One past the last pixel, unlike QRect::right(), and the same holds for bottom.
    const int right = rect.left() + rect.width();
    const int bottom = rect.top() + rect.height();
    const int decimals = m_doc->m_decimalPlaces;
    // Only the width of these digits is used, as a placeholder: a letter width of 1 gives "123",
    // and from 4 upwards it stays at six digits.
    const QString fDigits = QStringLiteral("123456").left(m_pCategory->m_letterWidth + 2);
    // A check mark stands in place of the score and returns at once, so neither a late or
    // incomplete mark nor the dropped line is drawn with it.
    if (record.m_checkMark) {
        const QString check(QChar(0x221A));
        drawAt(left + rect.width() / 2 - gridWidth(check), top + 2, check);
        return;
    }
    QString text = record.m_text;
    const QString mark = MarkOf(record);
    int drawnWidth = gridWidth(text);
    if (IsExcused(text)) {
        drawAt(right - drawnWidth - 1, top + 2, text);
    } else {
        // This may rewrite the local text, while drawnWidth keeps the width of the original until
        // a branch below sets its own.
        const float percent = PercentOf(record, text);
        const bool hasPercent = percent != NO_PERCENT;
        const auto letterOf = [&](float p, std::uint32_t& colour) {
            QString letter;
            if (m_pCategory)
                m_pCategory->PercentToLetter(p, letter, colour);
            return letter;
        };
        // Colour-coded grades: the scale's colour, in bold when it has one.
        const auto applyColour = [&](std::uint32_t colour) {
            if (m_doc->m_standardsBased)
                return;
            setColour(GridStyle::FromColorRef(colour));
            if (colour != 0)
                select(m_boldFont, m_boldMetrics);
        };
        // The letter is looked up for its colour alone. Standards-based classes skip the lookup
        // and keep black.
        const auto gradeColour = [&](float p) {
            std::uint32_t colour = 0;
            if (!m_doc->m_standardsBased)
                letterOf(p, colour);
            applyColour(colour);
        };
        const int mode = m_pCategory->m_displayMode;
        if (mode == DISPLAY_LETTERS && hasPercent) {
            if (IsNumericText(text)) {
                std::uint32_t colour = 0;
                const QString shown = letterOf(percent, colour) + mark;
                applyColour(colour);
                // The letter starts at a distance from the right edge that does not depend on its
                // own width, so letters with the same mark line up on their left side.
                drawAt(right - gridWidth(fDigits) - gridWidth(mark), top + 2, shown);
                drawnWidth = current->Width(shown);
            }
        } else if (mode == DISPLAY_PERCENTS && hasPercent) {
            // The percent shown comes from the record's stored percent text, not from PercentOf,
            // whose result here only tells that there is something to show.
            const float value = ParseFloatText(QString(record.m_percentText).remove(QLatin1Char('%')));
            gradeColour(value);
            const QString shown
                = FormatFixed(RoundToDecimals(value, decimals), decimals) + QLatin1Char('%') + mark;
            drawnWidth = current->Width(shown);
            drawAt(right - drawnWidth - 1, top + 2, shown);
        } else if ((mode == DISPLAY_POINTS_LETTERS || mode == DISPLAY_POINTS_PERCENTS) && hasPercent) {
            const bool letters = mode == DISPLAY_POINTS_LETTERS;
            std::uint32_t colour = 0;
            const QString first
                = letters ? letterOf(percent, colour) : FormatFixed(percent, decimals) + QLatin1Char('%');
            const QString points = record.GetDisplayText(m_doc) + mark;
            // The three parts are set from the right and step down 2 pixels each. With widths of
            // 20, 4 and 16 they start 42, 22 and 18 pixels left of the right edge. They have fixed
            // colours, so the scale's colour found with the letter is not applied.
            const int l = m_smallMetrics.Width(first);
            const int s = m_smallMetrics.Width(QStringLiteral("/"));
            const int q = m_smallMetrics.Width(points);
            if (letters)
                select(m_boldFont, m_boldMetrics);
            else
                select(m_smallBoldFont, m_smallMetrics);
            setColour(QColor(0, 0, 128));
            drawAt(right - (l + s + q + 2), top, first);
            select(m_gridFont, m_gridMetrics);
            setColour(QColor(0, 32, 0));
            drawAt(right - (s + q + 2), top + 2, QStringLiteral("/"));
            select(m_smallBoldFont, m_smallMetrics);
            setColour(QColor(128, 0, 0));
            drawAt(right - (q + 2), top + 4, points);
            // This width is for the dropped line: with letters it spans the slash and the points,
            // leaving the letter free.
            drawnWidth = letters ? s + q + 2 : gridWidth(record.m_text);
        } else {
            // An empty text passes this test too and draws nothing, not even its mark; that case
            // is picked up at the end of the method.
            const bool lettersOnly = std::all_of(text.begin(), text.end(),
                [this](QChar ch) { return GradeScales::IsGradeLetterChar(m_pCategory->Subject(), ch); });
            if (lettersOnly) {
                drawAt(left + 6, top + 2, text);
            } else {
                if (hasPercent)
                    gradeColour(percent);
                const QString shown = record.GetDisplayText(m_doc) + mark;
                drawnWidth = current->Width(shown);
                drawAt(right - drawnWidth - 4, top + 2, shown);
            }
        }
    }
    // Undoes the choices of the branches above, so a mark drawn on its own below is black and in
    // the grid font.
    select(m_gridFont, m_gridMetrics);
    setColour(Qt::black);
    if (dropped) {
        // The line lies over the texts gathered so far, as over a text drawn at once.
        DrawGatheredTexts(painter);
        // With a rectangle that ends at 22 and rows of 20 pixels, the line lies at y = 13. It runs
        // from 6 pixels beyond the drawn width to 4 pixels short of the right edge, and the
        // painter gets its old pen back.
        const int y = bottom - m_rowHeight / 2 + 1;
        const QPen pen = painter.pen();
        painter.setPen(QPen(QColor(255, 0, 0), 2));
        painter.drawLine(right - drawnWidth - 6, y, right - 4, y);
        painter.setPen(pen);
    }
    // A late or incomplete mark can be set on a cell without a score, and is then shown here
    // alone.
    if (record.m_text.isEmpty() && !mark.isEmpty())
        drawAt(right - (gridWidth(fDigits) + gridWidth(mark)), top + 2, mark);
}

void CGBGradePane::ShowCellStatus(CellPos pos)
{
    if (!m_doc || !m_pCategory)
        return;
    const CGBStudentRecord* student = StudentOfCell(Geometry().CellIndex(pos));
    // Row 0 of the header holds the text that names the column in the status; without a header
    // cell it is left empty.
    const CGBCellRecord* header = m_pCategory->HeaderCell(0, pos.column);
    ShowStudentStatus(student, header ? QString(header->m_text) : QString());
}

// ---- pop-up menu and marks

void CGBGradePane::SetMark(CGBCellRecord::Mark mark, bool on)
{
    if (m_paneKind == PANE_KIND_ASSIGN || m_currentCell == 0 || !m_doc)
        return;
    if (!StudentOfCell(m_currentCell) || RowIsLocked(m_currentCell))
        return;
    CGBCellRecord* record = GetCellRecord(m_currentCell);
    // The view is repainted only when the record answers true to the request.
    if (record && record->SetMark(mark, on))
        viewport()->update();
}

// ---- commands

void CGBGradePane::OnEditCopy()
{
    // Copies the stored text rather than the form shown in the current display mode. A cell
    // without a record is copied as empty text and gets no record by it.
    CopyBlock([this](int cell) {
        const CGBCellRecord* record = CellRecord(cell);
        return record ? record->m_text : QString();
    });
}

void CGBGradePane::OnEditPaste()
{
    if (m_currentCell == 0)
        return;
    ResetUndo();
    // The whole text is read as a block before any cell changes; a text that is not one,
    // or a block that does not fit below and right of the current cell, changes nothing.
    const auto block = CellBlockText::Parse(GridClipboard::Text());
    if (!block)
        return;
    const GridGeometry grid = Geometry();
    const CellPos start = grid.CellIndexToPos(m_currentCell);
    // Positions count from 0, so in a grid of 5 columns a block of 2 fits from column 3 on (3 + 2
    // = 5), and one of 3 columns is refused whole.
    if (start.column + block->Columns() > m_columns || start.row + block->Rows() > m_rows)
        return;
    ClearSelection();
    for (int r = 0; r < block->Rows(); ++r) {
        for (int c = 0; c < block->Columns(); ++c) {
            const int cell = grid.CellIndex({start.column + c, start.row + r});
            // The values meant for a locked row are passed over, not moved down, so the rows after
            // it still receive their own.
            if (RowIsLocked(cell))
                continue;
            CGBCellRecord* record = GetCellRecord(cell);
            if (!record)
                continue;
            // Comes before the first change to the cell, as in the other commands here.
            BeginCellEdit(cell);
            record->Clear();
            record->SetText(block->Cell(r, c));
            record->SetUncurvedText(block->Cell(r, c));
            RepaintCell(cell);
        }
    }
    // Done once after the loop, since it walks over the cells of the category.
    RecalcWidth();
    SetModified(true);
}

void CGBGradePane::OnEditClearSelection()
{
    ResetUndo();
    if (m_currentCell == 0) {
        SetModified(true);
        return;
    }
    // The current cell decides for the whole command: if its row is locked, the selected cells in
    // other rows are left alone too.
    if (!m_doc || RowIsLocked(m_currentCell))
        return;
    // The open editor writes its text back when it closes, so it must be closed before the record
    // is cleared, or the old text could return.
    EndEdit();
    if (CGBCellRecord* record = GetCellRecord(m_currentCell)) {
        BeginCellEdit(m_currentCell);
        record->Clear();
        RepaintCell(m_currentCell);
    }
    // The rest of the block is handled by the fill command with the emptied current cell as its
    // source. The flag keeps that command from resetting the undo started above and from walking
    // the widths, which is done once below.
    m_inClear = true;
    OnEditFillSelection();
    m_inClear = false;
    RecalcWidth();
    SetModified(true);
}

void CGBGradePane::CopyCell(const CGBCellRecord& source, CGBCellRecord& target, bool byDisplayMode)
{
    // The check mark is a flag as well as a character; both are set, because DrawScore goes by the
    // flag.
    if (source.m_checkMark) {
        target.SetText(QString(QChar(CGBCellRecord::kCheckMarkChar)));
        target.m_checkMark = 1;
        return;
    }
    const int mode = m_pCategory ? int(m_pCategory->m_displayMode) : int(DISPLAY_POINTS);
    if (byDisplayMode && mode == DISPLAY_PERCENTS) {
        target.BeginEdit();
        target.m_percentText = source.m_percentText;
        // The percent is what carries over; the points are then brought up to date against the
        // target's own maximum, which can differ from the source's.
        target.UpdatePointsText(target.MaximumCell());
        target.SetUncurvedText(source.m_text);
        return;
    }
    if (byDisplayMode && mode == DISPLAY_LETTERS)
        return;
    target.SetText(source.m_text);
    target.SetUncurvedText(source.m_text);
}

void CGBGradePane::OnEditFillSelection()
{
    if (m_currentCell == 0 || m_selected.IsEmpty())
        return;
    if (!m_inClear)
        ResetUndo();
    const CGBCellRecord* source = GetCellRecord(m_currentCell);
    if (!source || !m_doc)
        return;
    // A copy is taken because the selection is cleared before the loop walks over its cells.
    const CellBlock block = m_selected;
    ClearSelection();
    for (int cell : Geometry().BlockCells(block)) {
        if (RowIsLocked(cell))
            continue;
        CGBCellRecord* target = GetCellRecord(cell);
        if (!target || target == source)
            continue;
        // A cell that already has the same text is left out of the edit. A check mark source goes
        // on regardless, since the text comparison says nothing about the flag.
        if (!source->m_checkMark && target->m_text == source->m_text)
            continue;
        BeginCellEdit(cell);
        CopyCell(*source, *target, true);
        RepaintCell(cell);
    }
    if (!m_inClear)
        RecalcWidth();
    SetModified(true);
}

void CGBGradePane::OnEditFill(bool right)
{
    const CGBCellRecord* source = CellRecord(m_currentCell);
    if (m_currentCell == 0 || !source || source->m_text.isEmpty())
        return;
    if (!m_inClear)
        ResetUndo();
    ClearSelection();
    const GridGeometry grid = Geometry();
    const CellPos start = grid.CellIndexToPos(m_currentCell);
    // The count includes the current cell, which the loop skips as its own source. In a grid of 5
    // columns and 4 rows, cell 7 lies in row 1, column 1: filling right visits cells 7 to 10,
    // filling down 7, 12 and 17.
    const int steps = right ? m_columns - start.column : m_rows - start.row;
    for (int i = 0; i < steps; ++i) {
        const int cell = right ? m_currentCell + i : m_currentCell + i * m_columns;
        // The first row without a student ends the fill, whereas a locked row is merely stepped
        // over. The column header has no students and is not tested for them.
        if (!m_doc || (m_paneKind != PANE_KIND_ASSIGN && !StudentOfCell(cell)))
            break;
        if (RowIsLocked(cell))
            continue;
        CGBCellRecord* target = GetCellRecord(cell);
        if (!target || target == source)
            continue;
        BeginCellEdit(cell);
        // Unlike the fill of a selection, this copies the stored text in every display mode.
        CopyCell(*source, *target, false);
        RepaintCell(cell);
    }
    RecalcWidth();
    SetModified(true);
}

// ---- printing

void CGBGradePane::PrintPage(QPainter& painter, const GridPrintContext& context)
{
    if (!m_doc)
        return;
    const int columnWidth = context.ColumnWidth(m_columnWidth);
    const int perPage = context.ColumnsPerPage();
    const int firstRow = context.layout.FirstRow(context.page);
    const int lastRow = std::min(firstRow + context.layout.rowsPerPage, m_rows);
    const int firstColumn
        = context.emptyGrid ? 0 : context.firstColumn + context.layout.FirstColumn(context.page);
    // The last column is exclusive and bounded by the page, the printed range and the grid. With a
    // range of 10 columns from column 2, 4 to a page and a page that starts 8 into the range,
    // columns 10 and 11 are printed. An empty grid fills the page with blank columns.
    const int lastColumn = context.emptyGrid
        ? perPage
        : std::min(firstColumn + perPage, std::min(context.firstColumn + context.printColumns, m_columns));
    const int printed = std::max(0, lastColumn - firstColumn);
    painter.setFont(GridStyle::GridFont());
    GridLines lines;
    GatheringTexts(painter, context.texts, [&] {
        for (int row = firstRow; row < lastRow; ++row) {
            const int k = row - firstRow;
            for (int column = firstColumn; column < lastColumn && !context.emptyGrid; ++column) {
                const QRect rect(QPoint((column - firstColumn) * columnWidth, k * m_rowHeight + 2),
                    QSize(columnWidth, m_rowHeight));
                // The cell number is counted in the whole grid, while the rectangle is counted
                // from the first row and column of this page.
                DrawCell(painter, row * m_columns + column + 1, rect);
            }
            for (int column = 0; column < printed; ++column)
                lines.HLine(column * columnWidth + 4, k * m_rowHeight, columnWidth - 8);
        }
    });
    // The lines were collected during the loop and are drawn together, after the block that
    // gathers the texts has ended.
    lines.Draw(painter, Qt::black);
    DrawEdge(painter, printed * columnWidth, (lastRow - firstRow) * m_rowHeight);
}
