/*
 * Keeps one grid cell whose typed text is the main value, from which percent text, points and
 * length are derived. The setters change a field, bring the matching texts up to date and then
 * call Edited, which tells the category and the class document what must be recalculated.
 * UpdatePercentText and UpdatePointsText are opposite directions of one conversion, both measured
 * against the column's maximum-points cell. Spare text and the state an edit began from live in a
 * locked table keyed by cell address, with m_aside telling whether an entry exists. Serialize and
 * the transfer text each carry a fixed field order that reader and writer share.
 */
#include "model/CGBCellRecord.h"

#include "model/CGBCategory.h"
#include "model/ClassRecords.h"
#include "model/FormatHelpers.h"
#include "model/RecordPool.h"
#include "model/TransferText.h"
#include "platform/Archive.h"

#include <QtEndian>

#include <bit>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace {

constexpr std::int16_t kTypedLimit = 10;
constexpr std::int16_t kStoredMaxChars = 10;
constexpr std::int16_t kFreeMaxChars = 35;
constexpr std::int16_t kMinOwnedMaxChars = 4;
constexpr int kUncurvedLimit = 12;
constexpr int kPercentDecimals = 4;
constexpr char16_t kBackspace = 8;

constinit thread_local RecordPool t_cellPool(sizeof(CGBCellRecord));
// A new member that pushes the cell past 64 bytes stops the build here; rarely used data goes into
// the Aside table instead.
static_assert(sizeof(CGBCellRecord) == 64, "a class holds half a million cells");

std::mutex& CellAsideLock()
{
    static std::mutex lock;
    return lock;
}

// Exact match on one letter: "e" and "E" are excuses, while "ex" goes on to the numeric and letter
// rules.
bool IsExcuse(const PackedText& text)
{
    return text == QLatin1String("e") || text == QLatin1String("E");
}

QString WithoutPercentSigns(QString text)
{
    return text.remove(QLatin1Char('%'));
}

// FormatFloat into a cell's text: the text keeps what it held where FormatFloat keeps it.
void FormatFloatIntoCellText(float value, PackedText& text, int decimals)
{
    const ShortText formatted = FormatFloatShort(value, decimals);
    // An empty result leaves the previous text in place instead of blanking it.
    if (!formatted.IsEmpty())
        text = formatted.View();
}

// TransferText::ReadInto for a cell's text: the text stays as it was past the end.
bool ReadCellTextInto(const QString& text, int& position, PackedText& value)
{
    QString read;
    if (!TransferText::ReadInto(text, position, read))
        return false;
    // Reached after a successful read, so a failed one cannot overwrite the cell's text.
    value = read;
    return true;
}

bool ReadCellSpareInto(const QString& text, int& position, CGBCellRecord& cell)
{
    QString read;
    if (!TransferText::ReadInto(text, position, read))
        return false;
    cell.SetSpareText(read);
    return true;
}

QString DisplayTextOf(const QString& text, int decimals)
{
    if (!IsNumericText(text))
        return text;
    // Starts as a copy of the input because FormatFloat may leave its target as it was; the typed
    // text is then shown.
    QString out = text;
    FormatFloat(NarrowToFloat(RoundToDecimals(TextToDouble(text), decimals)), out, decimals);
    return out;
}

int DecimalPlaces(const ClassRecords* doc)
{
    return doc ? doc->m_decimalPlaces : 0;
}

} // namespace

void* CGBCellRecord::operator new(std::size_t size)
{
    // Size tells a plain cell from a larger derived record. Delete makes the same test, so a block
    // goes back to the kind of allocator it came from; both sides use the calling thread's pool.
    return size == sizeof(CGBCellRecord) ? t_cellPool.Allocate() : ::operator new(size);
}

void CGBCellRecord::operator delete(void* cell, std::size_t size) noexcept
{
    if (size == sizeof(CGBCellRecord))
        t_cellPool.Release(cell);
    else
        ::operator delete(cell);
}

std::size_t CGBCellRecord::PooledBytes()
{
    return t_cellPool.UsedBytes();
}

CGBCellRecord::CGBCellRecord() = default;

CGBCellRecord::~CGBCellRecord()
{
    // Cells without an entry skip the lock, which matters when a whole class is freed.
    if (!m_aside)
        return;
    const std::lock_guard<std::mutex> guard(CellAsideLock());
    // The table is keyed by address. An entry left behind would be handed to a later cell placed
    // at the same address once that cell asks for one of its own.
    AsideTable().erase(this);
}

std::unordered_map<const CGBCellRecord*, CGBCellRecord::Aside>& CGBCellRecord::AsideTable()
{
    // Allocated once and not destroyed, so a cell destroyed during shutdown can still erase its
    // entry. Callers hold CellAsideLock while they touch the table.
    static auto* table = new std::unordered_map<const CGBCellRecord*, Aside>;
    return *table;
}

CGBCellRecord::Aside* CGBCellRecord::FindAside(bool make)
{
    // With make false, a cell without an entry gets null and takes no lock.
    if (!m_aside && !make)
        return nullptr;
    const std::lock_guard<std::mutex> guard(CellAsideLock());
    m_aside = 1;
    // Inserts an empty entry when there is none. The pointer outlives the lock: an unordered_map
    // keeps its elements in place when other cells' insertions rehash it, so it holds until this
    // cell's entry is erased.
    return &AsideTable()[this];
}

const CGBCellRecord::Aside* CGBCellRecord::FindAside() const
{
    if (!m_aside)
        return nullptr;
    const std::lock_guard<std::mutex> guard(CellAsideLock());
    const auto found = AsideTable().find(this);
    return found == AsideTable().end() ? nullptr : &found->second;
}

void CGBCellRecord::DropAsideIfEmpty()
{
    // The lookup takes and releases the lock itself. The mutex is not recursive, so it has to
    // finish before the guard below is made.
    const Aside* aside = FindAside();
    if (!aside || !aside->spareText.isEmpty() || aside->saved)
        return;
    const std::lock_guard<std::mutex> guard(CellAsideLock());
    AsideTable().erase(this);
    // Cleared together with the erase: m_aside and the presence of an entry must agree, and
    // pointers from FindAside are dead from here on.
    m_aside = 0;
}

QString CGBCellRecord::AsideSpareText() const
{
    const Aside* aside = FindAside();
    return aside ? aside->spareText : QString();
}

void CGBCellRecord::SetSpareText(const QString& text)
{
    // Empty text does not create an entry, but it does blank an existing one, which the next call
    // then removes unless an edit state is still saved in it.
    if (Aside* aside = FindAside(!text.isEmpty()))
        aside->spareText = text;
    DropAsideIfEmpty();
}

CGBCellRecord::CGBCellRecord(ClassRecords*, CGBCategory* owner, int index)
    : m_maxChars(kFreeMaxChars)
    , m_index(index)
    , m_category(owner)
{
    if (!owner)
        return;
    // An owner width of 2 gives a limit of 4; a width of 8 stays 8.
    m_maxChars = std::max(owner->m_cellWidth, kMinOwnedMaxChars);
    m_categoryNumber = owner->m_number;
}

void CGBCellRecord::Serialize(Archive& ar)
{
    // The numbers, little-endian one after another, go as one run of bytes: a class file
    // holds half a million cells.
    constexpr qsizetype kNumberBytes = 2 + 2 + 1 + 2 + 4;
    if (ar.IsStoring()) {
        char* at = ar.WriteRun(kNumberBytes);
        qToLittleEndian(m_maxChars, at);
        qToLittleEndian(m_categoryNumber, at + 2);
        at[4] = char(m_stored);
        qToLittleEndian(m_length, at + 5);
        // The float travels as its bit pattern, so it comes back exactly and independent of the
        // machine's byte order.
        qToLittleEndian(std::bit_cast<std::uint32_t>(m_value), at + 7);
    } else {
        const char* at = ar.ReadBytes(kNumberBytes).data();
        m_maxChars = qFromLittleEndian<std::int16_t>(at);
        m_categoryNumber = qFromLittleEndian<std::int16_t>(at + 2);
        m_stored = std::uint8_t(at[4]);
        m_length = qFromLittleEndian<std::int16_t>(at + 5);
        m_value = std::bit_cast<float>(qFromLittleEndian<std::uint32_t>(at + 7));
    }
    ar.Io(m_text);
    ar.Io(m_uncurvedText);
    m_maxChars = kStoredMaxChars;
}

namespace {

// The class of a cell and its maximum-points cell, as const as the cell.
template <typename Cell>
auto DocumentOf(Cell& cell) -> decltype(cell.Owner()->Document())
{
    return cell.Owner() ? cell.Owner()->Document() : nullptr;
}

// The remainder of the index gives the column: with 5 columns, cell 7 is in column 2 and its
// maximum is header cell (1, 2). The checks before it keep out a division by zero and a negative
// column.
template <typename Cell>
auto MaximumCellOf(Cell& cell) -> decltype(cell.Owner()->HeaderCell(1, 0))
{
    auto* owner = cell.Owner();
    if (!owner || owner->m_columnCount <= 0 || cell.m_index < 0)
        return nullptr;
    return owner->HeaderCell(1, cell.m_index % owner->m_columnCount);
}

} // namespace

const ClassRecords* CGBCellRecord::Document() const
{
    return DocumentOf(*this);
}

ClassRecords* CGBCellRecord::Document()
{
    return DocumentOf(*this);
}

const CGBCellRecord* CGBCellRecord::MaximumCell() const
{
    return MaximumCellOf(*this);
}

CGBCellRecord* CGBCellRecord::MaximumCell()
{
    return MaximumCellOf(*this);
}

bool CGBCellRecord::IsScoreCell() const
{
    // Position alone does not decide, because a header cell also has an index that may fall within
    // m_cells; the pointer comparison does.
    return m_category && !m_category->IsSummary() && m_index >= 0
        && std::size_t(m_index) < m_category->m_cells.size() && m_category->m_cells[std::size_t(m_index)].get() == this;
}

// Sends the change to the narrowest notice that fits: score cell, column maximum, or the record as
// a whole. A non-null document implies a non-null m_category, which the code below depends on.
void CGBCellRecord::Edited()
{
    ClassRecords* doc = Document();
    if (!doc)
        return;
    if (IsScoreCell()) {
        m_category->NoteCellEdited(m_index);
        doc->ScoreCellEdited();
        return;
    }
    // An owner without columns gives -1, which avoids a modulo by zero and makes both header tests
    // false.
    const int column = m_category->m_columnCount > 0 && m_index >= 0 ? m_index % m_category->m_columnCount : -1;
    const bool assignmentId = column >= 0 && m_category->HeaderCell(0, column) == this;
    const bool maximum = column >= 0 && m_category->HeaderCell(1, column) == this;
    if (maximum && m_category->Subject() && !m_category->IsSummary()) {
        m_category->NoteMaximumEdited(column);
        doc->SubjectGradesEdited(*m_category->Subject());
        return;
    }
    // The flag is false for assignment IDs and for cells of a summary category, true for other
    // cells that reach this point.
    doc->RecordEdited(!assignmentId && !m_category->IsSummary());
}

void CGBCellRecord::ClearScoreMarks()
{
    m_late = 0;
    m_incomplete = 0;
    m_checkMark = 0;
    m_dropped = 0;
}

void CGBCellRecord::SetLengthFromText()
{
    // Saturates rather than wraps, so a text longer than 32767 characters cannot yield a negative
    // length.
    m_length = SaturateToInt16(double(m_text.size()));
}

// ---- editing

CGBCellRecord::EditState CGBCellRecord::State() const
{
    // Positional: the order must match the members of EditState. The last four are the same type,
    // so swapping two would still compile and mix up the marks.
    return {m_text, m_uncurvedText, m_percentText, m_length, m_value, m_dropped, m_late, m_checkMark, m_incomplete};
}

void CGBCellRecord::Restore(EditState state)
{
    m_text = std::move(state.text);
    m_uncurvedText = std::move(state.uncurvedText);
    m_percentText = std::move(state.percentText);
    m_length = state.length;
    m_value = state.value;
    m_dropped = state.dropped;
    m_late = state.late;
    m_checkMark = state.checkMark;
    m_incomplete = state.incomplete;
}

void CGBCellRecord::BeginEdit()
{
    Aside* aside = FindAside(true);
    // Takes a new snapshot unless an open edit already has one. Clear followed by SetText
    // therefore keeps the state from before Clear, and CancelEdit undoes both together.
    if (!m_editing || !aside->saved)
        aside->saved = State();
    m_editing = 1;
}

void CGBCellRecord::EndEdit()
{
    // The saved state goes first; otherwise DropAsideIfEmpty would see it and keep the entry.
    if (Aside* aside = FindAside(false))
        aside->saved.reset();
    DropAsideIfEmpty();
    m_editing = 0;
}

void CGBCellRecord::CancelEdit()
{
    Aside* aside = FindAside(false);
    if (!m_editing || !aside || !aside->saved)
        return;
    // The current state is captured before Restore overwrites it and then takes the saved slot. If
    // "8" was changed to "9", one call shows 8 and the next shows 9 again. The edit stays open
    // throughout.
    EditState edited = State();
    Restore(std::move(*aside->saved));
    aside->saved = std::move(edited);
}

void CGBCellRecord::Clear()
{
    // The snapshot has to come before the fields are emptied, or CancelEdit would bring back a
    // blank cell.
    BeginEdit();
    ClearResult();
    Edited();
}

bool CGBCellRecord::HoldsNothing() const
{
    // Spare text, the stored mark, m_greyed and m_spareMark do not count, so a cell holding just
    // those still reports nothing.
    return m_text.isEmpty() && m_uncurvedText.isEmpty() && m_percentText.isEmpty() && m_length == 0 && m_value == 0
        && !m_late && !m_incomplete && !m_checkMark && !m_dropped;
}

void CGBCellRecord::ClearResult()
{
    m_text.clear();
    m_uncurvedText.clear();
    m_percentText.clear();
    m_length = 0;
    m_value = 0;
    ClearScoreMarks();
}

bool CGBCellRecord::SetMark(Mark mark, bool on)
{
    std::uint8_t& field = mark == Mark::Late ? m_late : mark == Mark::Incomplete ? m_incomplete : m_checkMark;
    // Leaves before Edited, so setting a mark to the value it has does not mark the class
    // modified.
    if (field == std::uint8_t(on))
        return false;
    if (on && mark == Mark::Incomplete)
        m_late = 0;
    if (on && mark == Mark::Check) {
        m_text = QString(QChar(kCheckMarkChar));
        m_length = 1;
        // The old percent belonged to the replaced score; GetValue could otherwise fall back on it
        // for the check-mark text.
        m_percentText.clear();
    }
    field = on;
    Edited();
    return true;
}

bool CGBCellRecord::TypeChar(QChar c, const CGBCellRecord* header, bool percentMode)
{
    if (c.unicode() == kBackspace) {
        Backspace(percentMode, header);
        return true;
    }
    // The limit is tested before appending: at length 9 a character is taken, at length 10 it is
    // refused.
    const bool accepted = m_length < kTypedLimit;
    if (accepted) {
        if (percentMode) {
            m_percentText = m_percentText.ToString() + c;
            // In percent mode the typed character goes into the percent text, and the points text
            // is worked out from it; in the other mode the percent follows the points.
            UpdatePointsText(header);
        } else {
            m_text = m_text.ToString() + c;
            m_uncurvedText = m_uncurvedText.ToString() + c;
            SetLengthFromText();
            UpdatePercentText(header);
        }
    }
    // The length follows the text even when no percent could be worked out.
    SetLengthFromText();
    Edited();
    return accepted;
}

void CGBCellRecord::Backspace(bool percentMode, const CGBCellRecord* header)
{
    if (m_length > 0) {
        m_checkMark = 0;
        --m_length;
        if (percentMode) {
            QString percent = m_percentText;
            percent.chop(1);
            m_percentText = percent;
            UpdatePointsText(header);
        } else {
            // The length was lowered just before, so this drops the last character: "875" with
            // length 3 becomes "87".
            m_text = m_text.ToString().left(m_length);
            UpdatePercentText(header);
        }
        SetLengthFromText();
    }
    Edited();
}

void CGBCellRecord::SetText(const QString& text)
{
    // Opens the edit before any field changes, so the snapshot still has the old text and check
    // mark.
    BeginEdit();
    m_checkMark = 0;
    m_text = text;
    SetLengthFromText();
    if (m_category) {
        if (m_category->m_columnCount == 0)
            return;
        if (const CGBCellRecord* header = MaximumCell())
            UpdatePercentText(header);
    }
    Edited();
}

void CGBCellRecord::SetUncurvedText(const QString& text)
{
    m_uncurvedText = text.left(kUncurvedLimit);
    Edited();
}

// ---- percents and points

float CGBCellRecord::LetterPercent(const QString& letter) const
{
    // Any failure gives 0, whatever the lookup may have written to percent; the colour is
    // discarded. A result of 0 can therefore mean either no match or a letter worth 0.
    float percent = 0;
    std::uint32_t colour = 0;
    if (!m_category || !m_category->LetterToPercent(percent, letter, colour))
        return 0;
    return percent;
}

void CGBCellRecord::UpdatePercentText(const CGBCellRecord* header)
{
    if (!header || !Document() || m_text.isEmpty())
        return;
    // Excuses are tested before the letter branch, so "e" is copied as it stands and not looked up
    // in the scale.
    if (IsExcuse(m_text)) {
        m_percentText = m_text;
        m_length = 1;
        return;
    }
    const QString text = m_text;
    float percent = 0;
    // Three readings of the text: a letter takes its percent from the scale, "90%" is already 90,
    // and plain points are scaled, so 45 against a maximum of 50 becomes 45 * 100 / 50 = 90.
    if (!IsNumericText(text)) {
        percent = LetterPercent(text);
    } else if (text.contains(QLatin1Char('%'))) {
        percent = ParseFloatText(WithoutPercentSigns(text));
    } else {
        const float maximum = ParseFloatText(header->m_text.Utf16());
        percent = ParseFloatText(text) * 100.0f / maximum;
    }
    FormatFloatIntoCellText(percent, m_percentText, kPercentDecimals);
    SetLengthFromText();
}

void CGBCellRecord::UpdatePointsText(const CGBCellRecord* header)
{
    if (!Document() || m_percentText.isEmpty())
        return;
    if (IsExcuse(m_percentText)) {
        m_text = m_percentText;
        m_length = 1;
        return;
    }
    // A letter typed in percent display stands for its percent of the scale.
    const QString typed = m_percentText;
    const float percent = IsNumericText(typed) ? ParseFloatText(WithoutPercentSigns(typed)) : LetterPercent(typed);
    const float maximum = header && !header->m_text.isEmpty() ? ParseFloatText(header->m_text.Utf16()) : 0.0f;
    // Reverse of UpdatePercentText: 90 percent of a maximum of 50 gives 45 points. With a missing,
    // empty or zero maximum the percent itself becomes the points, here 90.
    const float points = maximum != 0 ? percent * maximum / 100.0f : percent;
    FormatFloatIntoCellText(points, m_text, kPercentDecimals);
    // Points worked out from a typed percent are uncurved by definition, so both texts are set
    // alike.
    m_uncurvedText = m_text;
    SetLengthFromText();
}

// Order matters: empty or excused text is 0, then numeric percents, then plain points, and what
// remains is read as a letter. With a maximum of 50, "45" and "90%" both give 45; a letter worth
// 80 percent gives 40.
float CGBCellRecord::GetValue(const CGBCellRecord* header, bool noMaximumIsZero) const
{
    if (m_text.isEmpty() || IsExcuse(m_text))
        return 0;
    const bool hasMaximum = header && !header->m_text.isEmpty();
    const float maximum = hasMaximum ? ParseFloatText(header->m_text.Utf16()) : 0.0f;
    const PackedText::Chars chars = m_text.Utf16();
    const QStringView text = chars.View();
    const bool numeric = IsNumericText(text);
    if (numeric && text.contains(QLatin1Char('%'))) {
        // A percent sign elsewhere than at the end, as in "9%0", counts as 0.
        if (!text.endsWith(QLatin1Char('%')))
            return 0;
        // Without a maximum cell (the Summary's results) a percent is its own number.
        return header ? ParseFloatText(text) / 100.0f * maximum : ParseFloatText(text);
    }
    if (numeric)
        return ParseFloatText(text);
    if (!Document())
        return 0;
    float percent = LetterPercent(m_text);
    // When the scale gives 0 for the text, the percent kept beside it is used instead.
    if (percent == 0 && !m_percentText.isEmpty())
        percent = ParseFloatText(m_percentText.Utf16());
    if (hasMaximum)
        return percent / 100.0f * maximum;
    return noMaximumIsZero ? 0.0f : percent / 100.0f;
}

// ---- texts

QString CGBCellRecord::GetDisplayText(const ClassRecords* doc) const
{
    return DisplayTextOf(m_text, DecimalPlaces(doc ? doc : Document()));
}

QString CGBCellRecord::GetUncurvedDisplayText() const
{
    return DisplayTextOf(m_uncurvedText, DecimalPlaces(Document()));
}

// The field order is a contract with ParseTransferText; a field added or moved here needs the same
// change there. m_value is written with one decimal, so a finer value does not survive the round
// trip.
QString CGBCellRecord::GetTransferText() const
{
    using namespace TransferText;
    QString out;
    AppendField(out, m_text);
    AppendField(out, m_uncurvedText);
    AppendField(out, SpareText());
    AppendField(out, m_percentText);
    AppendNumber(out, m_maxChars);
    AppendNumber(out, m_categoryNumber);
    AppendNumber(out, m_stored);
    AppendNumber(out, m_length);
    AppendOneDecimal(out, m_value);
    AppendNumber(out, m_late);
    AppendNumber(out, m_checkMark);
    AppendNumber(out, m_spareMark);
    AppendNumber(out, m_incomplete);
    return out;
}

void CGBCellRecord::ParseTransferText(const QString& text, int& position)
{
    using TransferText::ReadInto;
    m_maxChars = kFreeMaxChars;
    m_length = 0;
    m_value = 0;
    // Drops the edit state of the old contents, so a later CancelEdit cannot bring them back over
    // the parsed ones.
    if (Aside* aside = FindAside(false))
        aside->saved.reset();
    DropAsideIfEmpty();
    m_uncurvedText.clear();
    m_editing = 0;
    ClearScoreMarks();
    m_greyed = 0;
    m_spareMark = 0;
    // Text of another origin is read as far as it goes.
    ReadCellTextInto(text, position, m_text) && ReadCellTextInto(text, position, m_uncurvedText)
        && ReadCellSpareInto(text, position, *this) && ReadCellTextInto(text, position, m_percentText)
        && ReadInto(text, position, m_maxChars) && ReadInto(text, position, m_categoryNumber)
        && ReadInto(text, position, m_stored) && ReadInto(text, position, m_length)
        && ReadInto(text, position, m_value) && ReadInto(text, position, m_late)
        && ReadInto(text, position, m_checkMark) && ReadInto(text, position, m_spareMark)
        && ReadInto(text, position, m_incomplete);
}
