/*
 * Keeps one student's data and serves as the editable name cell, reporting changes of the name and
 * new marks to the owning document through Edited. The name is held twice, as text and as
 * m_nameLength, and the two have to change together. An edit runs from BeginEdit to EndEdit, or to
 * CancelEdit, which brings the saved name back. Serialize and the pair GetTransferText and
 * ParseTransferText work by position, so the order of their steps is the format.
 */
#include "model/CGBStudentRecord.h"

#include "model/AttendanceDates.h"
#include "model/ClassRecords.h"
#include "model/FormatHelpers.h"
#include "model/TransferText.h"
#include "platform/Archive.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr QChar kBackspaceChar = QChar(8);
constexpr QChar kArchiveMark = QLatin1Char('@');

} // namespace

// The same calls load and save, so a step moved or removed shifts everything read after it.
void CGBStudentRecord::Serialize(Archive& ar)
{
    ar.IoWordList(m_commentFlags);
    ar.IoOwnedList(m_attendance);
    // Later code dereferences the marks without a test, so a null entry is refused before anything
    // walks the list.
    if (ar.IsLoading()
        && std::any_of(m_attendance.begin(), m_attendance.end(), [](const auto& mark) { return !mark; }))
        Archive::Fail("null attendance mark");
    ar.Io(m_maxNameLength);
    ar.Io(m_archived);
    ar.Io(m_spareInt);
    ar.Io(m_seat);
    ar.Io(m_nameLength);
    ar.Io(m_privateComments);
    ar.Io(m_name);
    ar.Io(m_idNumber);
    ar.Io(m_idValue);
    // Holds a text's place in the record: what is loaded is dropped, and an empty text is written.
    QString reserved;
    ar.Io(reserved);
    ar.Io(m_average);
    ar.Io(m_phone);
    ar.Io(m_yearInSchool);
    ar.Io(m_secondLanguage);
}

// ---- name cell

void CGBStudentRecord::SetNameLength(int length)
{
    // 40000 would turn negative in the 16-bit member; here it becomes 32767.
    m_nameLength = std::int16_t(std::clamp(length, 0, 0x7FFF));
}

void CGBStudentRecord::Edited(bool scores)
{
    if (m_doc)
        m_doc->RecordEdited(scores);
}

void CGBStudentRecord::Clear()
{
    if (!m_editable)
        return;
    BeginEdit();
    m_name.clear();
    m_nameLength = 0;
    Edited(false);
}

void CGBStudentRecord::BeginEdit()
{
    // An edit already open keeps the name it began with: Clear, then SetName, is one step.
    if (!m_editing)
        m_savedName = m_name;
    m_editing = 1;
}

// Accepts the name as it stands: with the switch off, a later CancelEdit does nothing.
void CGBStudentRecord::EndEdit()
{
    m_savedName.clear();
    m_editing = 0;
}

void CGBStudentRecord::CancelEdit()
{
    if (!m_editing)
        return;
    // Swapping keeps the rejected text in m_savedName and the edit stays open, so a second
    // CancelEdit brings that text back.
    std::swap(m_name, m_savedName);
    SetNameLength(int(m_name.size()));
}

void CGBStudentRecord::TypeNameChar(QChar c)
{
    if (!m_editable)
        return;
    if (c == kBackspaceChar) {
        BackspaceName();
    } else if (m_nameLength < m_maxNameLength) {
        // The counter, not the text's size, is held against the limit: with a limit of 35, a 36th
        // character is ignored.
        m_name += c;
        ++m_nameLength;
        m_editing = 1;
    }
    Edited(false);
}

void CGBStudentRecord::BackspaceName()
{
    if (!m_editable || m_nameLength < 1)
        return;
    --m_nameLength;
    m_name.truncate(m_nameLength);
    Edited(false);
}

void CGBStudentRecord::SetName(const QString& name)
{
    BeginEdit();
    // A negative limit counts as 0, because std::clamp needs an upper bound that is not below the
    // lower one. With the limit 35 a text of 40 characters keeps its first 35.
    const int length = std::clamp(int(name.size()), 0, std::max<int>(m_maxNameLength, 0));
    m_name = name.left(length);
    SetNameLength(length);
    Edited(false);
}

// ---- other fields

void CGBStudentRecord::SetIdNumber(const QString& id)
{
    m_idNumber = id.left(kMaxIdLength);
    UpdateIdValue();
}

void CGBStudentRecord::UpdateIdValue()
{
    // Has to follow a change of the ID text, from which the number is derived.
    m_idValue = TextToInt(m_idNumber);
}

void CGBStudentRecord::SetPhone(const QString& phone)
{
    m_phone = phone.left(kMaxPhoneLength);
}

void CGBStudentRecord::SetYearInSchool(const QString& year)
{
    m_yearInSchool = year.left(kMaxYearLength);
}

void CGBStudentRecord::SetAverageText(const QString& text)
{
    m_average = ParseFloatText(text);
}

QString CGBStudentRecord::NameUnmarked() const
{
    // Both the switch and the mark are needed: an active student whose name begins with "@" keeps
    // it.
    return m_archived && m_name.startsWith(kArchiveMark) ? m_name.mid(1) : m_name;
}

void CGBStudentRecord::SetArchived(bool archived)
{
    if (archived == (m_archived != 0))
        return;
    // Taking out old marks first leaves exactly one when archiving: "A@nn" becomes "@Ann", and
    // restoring gives "Ann".
    m_name.remove(kArchiveMark);
    if (archived)
        m_name.prepend(kArchiveMark);
    m_archived = archived ? 1 : 0;
    SetNameLength(int(m_name.size()));
    // Who counts changes what the calculation writes.
    if (m_doc)
        m_doc->InvalidateGrades();
}

std::int16_t CGBStudentRecord::CommentFlag(int index) const
{
    if (index < 0 || std::size_t(index) >= m_commentFlags.size())
        return 0;
    return m_commentFlags[std::size_t(index)];
}

void CGBStudentRecord::SetCommentFlag(int index, std::int16_t value)
{
    if (index < 0 || std::size_t(index) >= m_commentFlags.size())
        return;
    m_commentFlags[std::size_t(index)] = value;
}

// The returned reference points into a list on the heap, so it stays valid when the outer vector
// grows. A negative subject must be ruled out by the caller, since the unsigned cast would make it
// a huge size.
QStringList& CGBStudentRecord::TermList(int subject)
{
    if (std::size_t(subject) >= m_termAverages.size())
        m_termAverages.resize(std::size_t(subject) + 1);
    // Subjects skipped on the way get empty lists: the class file keeps no gaps.
    for (int s = 0; s <= subject; ++s) {
        if (!m_termAverages[std::size_t(s)])
            m_termAverages[std::size_t(s)] = std::make_unique<CStringArray>();
    }
    return m_termAverages[std::size_t(subject)]->m_strings;
}

void CGBStudentRecord::SetTermAverage(const QString& text, int subject, int period)
{
    if (subject < 0 || period < 0)
        return;
    QStringList& periods = TermList(subject);
    // Period 3 on a list of one entry appends three blanks, so that index 3 exists before it is
    // written.
    while (periods.size() <= period)
        periods.append(QString());
    periods[period] = text;
}

void CGBStudentRecord::SetTermAverages(int subject, const QStringList& periods)
{
    if (subject >= 0)
        TermList(subject) = periods;
}

QString CGBStudentRecord::GetTermAverage(int subject, int period)
{
    if (subject < 0 || period < 0 || std::size_t(subject) >= m_termAverages.size())
        return {};
    CStringArray* list = m_termAverages[std::size_t(subject)].get();
    if (!list)
        return {};
    QStringList& periods = list->m_strings;
    if (period == periods.size())
        periods.append(QString());
    return period < periods.size() ? periods[period] : QString();
}

// ---- attendance marks

void CGBStudentRecord::AddAttendance(std::unique_ptr<CGBAttendanceRecord> mark)
{
    if (!mark)
        return;
    const std::int64_t day = ParseLongDate(mark->m_longDate);
    // The list is in date order: walk back over the marks that are not earlier.
    std::size_t at = m_attendance.size();
    // Passing over equal days too ends at the first mark of that day: with days 1, 3 and 5, a new
    // 3 passes 5 and 3 and stops at index 1.
    while (at > 0 && ParseLongDate(m_attendance[at - 1]->m_longDate) >= day)
        --at;
    // A second mark of the day adds its code to the first, "A" and "T" giving "A T"; the new
    // object is then freed with the parameter.
    if (at < m_attendance.size() && ParseLongDate(m_attendance[at]->m_longDate) == day)
        m_attendance[at]->m_code += QLatin1Char(' ') + mark->m_code;
    else
        m_attendance.insert(m_attendance.begin() + std::ptrdiff_t(at), std::move(mark));
    Edited(true);
}

CGBAttendanceRecord* CGBStudentRecord::AttendanceOf(const QString& longDate) const
{
    // Compares the text itself, while AddAttendance compares parsed days, so the same day written
    // differently is not found.
    for (const auto& mark : m_attendance) {
        if (mark->m_longDate == longDate)
            return mark.get();
    }
    return nullptr;
}

void CGBStudentRecord::RemoveAttendance(const QString& longDate)
{
    const auto found = std::find_if(m_attendance.begin(), m_attendance.end(),
        [&](const auto& mark) { return mark->m_longDate == longDate; });
    if (found != m_attendance.end())
        m_attendance.erase(found);
}

// ---- web and mail

QString CGBStudentRecord::GetWebId()
{
    // The trimmed texts are written back, so an address of blanks alone becomes empty and is
    // passed over.
    m_email = m_email.trimmed();
    m_email2 = m_email2.trimmed();
    m_idNumber = m_idNumber.trimmed();
    for (const QString* candidate : {&m_email, &m_email2, &m_idNumber}) {
        if (!candidate->isEmpty())
            return *candidate;
    }
    return {};
}

int CGBStudentRecord::GetParentEmails(QString& first, QString& second) const
{
    if (m_archived)
        return 0;
    int count = 0;
    // Each address has its own output: when just the second one passes, first is left as it was
    // and the count is 1.
    for (auto [address, out] : {std::pair{&m_email, &first}, std::pair{&m_email2, &second}}) {
        if (!address->isEmpty() && IsEmailAddress(*address)) {
            *out = *address;
            ++count;
        }
    }
    return count;
}

// ---- clipboard transfer

QString CGBStudentRecord::GetTransferText() const
{
    using namespace TransferText;
    // Each list goes out with its count in front, which tells the reader where it ends. A field
    // added here needs its counterpart at the same place in ParseTransferText.
    QString out;
    for (const QString* field : {&m_name, &m_idNumber, &m_phone, &m_yearInSchool, &m_privateComments,
             &m_reportComments, &m_email, &m_email2, &m_address, &m_parentName})
        AppendField(out, *field);
    AppendNumber(out, m_maxNameLength);
    AppendNumber(out, m_seat);
    AppendNumber(out, m_idValue);
    AppendNumber(out, m_nameLength);
    AppendOneDecimal(out, m_average);
    AppendNumber(out, m_archived);
    AppendNumber(out, m_secondLanguage);
    AppendNumber(out, int(m_attendance.size()));
    for (const auto& mark : m_attendance) {
        AppendField(out, mark->m_longDate);
        AppendField(out, mark->m_code);
    }
    AppendNumber(out, int(m_commentFlags.size()));
    for (std::int16_t flag : m_commentFlags)
        AppendNumber(out, flag);
    out += kRecordEnd;
    return out;
}

void CGBStudentRecord::ParseTransferText(const QString& text, int& position)
{
    using TransferText::ReadInto;
    m_idValue = 0;
    m_average = 0;
    m_nameLength = 0;
    m_seat = 0;
    m_maxNameLength = kDefaultMaxNameLength;
    m_archived = 0;
    m_secondLanguage = 0;
    // Closes an open edit, so that a later CancelEdit cannot swap in a name saved before the
    // transfer.
    m_editing = 0;
    m_editable = 1;
    for (QString* field : {&m_name, &m_idNumber, &m_phone, &m_yearInSchool, &m_privateComments,
             &m_reportComments, &m_email, &m_email2, &m_address, &m_parentName})
        ReadInto(text, position, *field);
    ReadInto(text, position, m_maxNameLength);
    ReadInto(text, position, m_seat);
    ReadInto(text, position, m_idValue);
    ReadInto(text, position, m_nameLength);
    ReadInto(text, position, m_average);
    ReadInto(text, position, m_archived);
    ReadInto(text, position, m_secondLanguage);

    std::int32_t markCount = 0;
    ReadInto(text, position, markCount);
    m_attendance.clear();
    // The count comes from the text and may be too large; the test of the position ends the loop
    // where the text ends.
    for (std::int32_t i = 0; i < markCount && position < text.size(); ++i) {
        auto mark = std::make_unique<CGBAttendanceRecord>();
        ReadInto(text, position, mark->m_longDate);
        ReadInto(text, position, mark->m_code);
        // The time comes from the long date, so that the mark keeps its day when the class
        // file writes its time and a later load formats the date texts from it.
        if (const std::optional<std::int64_t> day = ParseMarkDate(mark->m_longDate))
            mark->SetDate(*day);
        // Puts the marks in date order whatever their order in the text, joins those of one day
        // and reports the change.
        AddAttendance(std::move(mark));
    }

    std::int32_t flagCount = 0;
    ReadInto(text, position, flagCount);
    m_commentFlags.clear();
    for (std::int32_t i = 0; i < flagCount && position < text.size(); ++i) {
        std::int16_t flag = 0;
        ReadInto(text, position, flag);
        m_commentFlags.push_back(flag);
    }
    m_termAverages.clear();
}

// ---- blank copies

void CGBStudentRecord::PrepareBlankCopy(const ClassRecords& doc)
{
    if (!doc.m_blank.blankCopy)
        return;
    // The marks survive in one case: names carried without averages.
    if (doc.m_blank.carryAverages || !doc.m_blank.carryNames)
        m_attendance.clear();
    if (doc.m_blank.carryNames)
        return;
    m_name.clear();
    m_nameLength = 0;
    m_commentFlags.clear();
    m_archived = 0;
    m_spareInt = 0;
    m_privateComments.clear();
    m_idNumber.clear();
    m_idValue = 0;
    m_average = 0;
    m_phone.clear();
    m_yearInSchool.clear();
    m_secondLanguage = 0;
}
