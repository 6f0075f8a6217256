/*
 * Reads and writes a whole class through one sequence of calls that defines the file layout for
 * both directions. Run drives it: records, then the header with the version, then repairs and the
 * numbered blocks, and after a load the structure checks. Score cells are numerous, so their marks
 * and texts share one walk: storing gathers them before the blocks write them out, and loading
 * holds mark bytes back until SettleCells. Storing also moves the backup slot and, for a blank
 * copy, empties parts of the document.
 */
#include "document/ClassFileSerializer.h"

#include "document/CGDoc.h"
#include "model/AttendanceDayTexts.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBAttendanceRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/FormatHelpers.h"
#include "platform/AppState.h"
#include "platform/Archive.h"
#include "records/AttendanceCodes.h"
#include "records/CGBAttendanceCategory.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr std::int16_t kMinNameColumnWidth = 75;
constexpr std::uint32_t kLegacyTermWeight = 50;
constexpr int kMaxDecimalPlaces = 2;
constexpr std::size_t kMeetingDays = 7;
// Subject, student and column counts are kept in signed 16-bit fields, so a list longer than 32767
// would not survive the casts below.
constexpr int kMaxRows = std::numeric_limits<std::int16_t>::max();
// Far more earlier grading periods than any class carries; the grade calculation builds
// cells for every one of them.
constexpr int kMaxPreviousTerms = 1000;

// Does not return, so code after a failed check can rely on the condition it tested.
[[noreturn]] void Damaged(const std::string& what)
{
    Archive::Fail("damaged class: " + what);
}

// The marks of a score cell that travel in blocks of their own, in the order CellBlocks keeps
// them.
constexpr std::array<std::uint8_t CGBCellRecord::*, 4> kCellMarks = {
    &CGBCellRecord::m_dropped, &CGBCellRecord::m_late, &CGBCellRecord::m_checkMark, &CGBCellRecord::m_incomplete};

// A stored list may contain null entries. The loops of the later blocks dereference these records
// without a test, so the lists are checked as soon as they are read.
template <typename List>
void RequireNoNulls(const List& list, const char* what)
{
    for (const auto& item : list) {
        if (!item)
            Damaged(std::string("missing ") + what);
    }
}

} // namespace

// Storing writes every block, so this number has to be at least the highest one in kBlocks. With a
// lower one a reader would leave the last blocks unread. A new block needs a higher number both
// here and in the table.
const QString ClassFileSerializer::kVersionText = QStringLiteral("1201");

// The appended blocks in file order. A reader takes a block when the file's version is at
// least its number, and otherwise runs the block's stand-in when it has one. The 701 block
// stands before the 700 block.
const ClassFileSerializer::Block ClassFileSerializer::kBlocks[] = {
    {600, &ClassFileSerializer::Emails, nullptr},
    {606, &ClassFileSerializer::ParentsAndAddresses, nullptr},
    {701, &ClassFileSerializer::CellSpareTexts, nullptr},
    {700, &ClassFileSerializer::PreviousTerms, &ClassFileSerializer::LegacyPreviousTerms},
    {704, &ClassFileSerializer::SectionAndPeriod, nullptr},
    {710, &ClassFileSerializer::DroppedScores, nullptr},
    {711, &ClassFileSerializer::LateMarks, nullptr},
    {750, &ClassFileSerializer::Attendance, nullptr},
    {753, &ClassFileSerializer::ExcusedEmptyAndEmail2, nullptr},
    {760, &ClassFileSerializer::ShowIds, nullptr},
    {770, &ClassFileSerializer::PostedToPortal, nullptr},
    {780, &ClassFileSerializer::SmallSeats, nullptr},
    {781, &ClassFileSerializer::SeatingSecondFlags, nullptr},
    {782, &ClassFileSerializer::ExcludedCategories, nullptr},
    {805, &ClassFileSerializer::CheckMarks, nullptr},
    {830, &ClassFileSerializer::PercentTexts, &ClassFileSerializer::RecomputePercentTexts},
    {840, &ClassFileSerializer::DecimalPlaces, nullptr},
    {841, &ClassFileSerializer::AutoWidths, nullptr},
    {850, &ClassFileSerializer::Backup, nullptr},
    {851, &ClassFileSerializer::Shortcut, nullptr},
    {900, &ClassFileSerializer::WebClassKey, nullptr},
    {901, &ClassFileSerializer::ReportTexts, nullptr},
    {902, &ClassFileSerializer::ExtraStrings, nullptr},
    {903, &ClassFileSerializer::StandardsBasedAgain, nullptr},
    {950, &ClassFileSerializer::Reserved950, nullptr},
    {1000, &ClassFileSerializer::CodesAndRubric, nullptr},
    {1040, &ClassFileSerializer::SeatHeightAndIncomplete, nullptr},
    {1060, &ClassFileSerializer::ReportCardTexts, nullptr},
    {1111, &ClassFileSerializer::Infractions, nullptr},
    {1200, &ClassFileSerializer::ScaleColours, nullptr},
    {1201, &ClassFileSerializer::SelectedForReports, nullptr},
};

// The switches are copied as 1 or 0 into members, so reading a header overwrites these copies and
// not the caller's switches.
ClassFileSerializer::ClassFileSerializer(CGDoc& doc, Archive& ar, const ProgramSwitches& switches)
    : m_doc(doc)
    , m_ar(ar)
    , m_autoSave(switches.autoSave ? 1 : 0)
    , m_autoCalculate(switches.autoCalculate ? 1 : 0)
{
}

int ClassFileSerializer::VersionNumber(const QString& text)
{
    return SaturateToInt32(TextToDouble(text));
}

bool ClassFileSerializer::Loading() const
{
    return m_ar.IsLoading();
}

// True only while storing, so a load is unaffected by the blank-copy choices left in the document.
bool ClassFileSerializer::BlankWithoutNames() const
{
    return m_ar.IsStoring() && m_doc.m_blank.blankCopy && !m_doc.m_blank.carryNames;
}

bool ClassFileSerializer::BlankWithoutAssignments() const
{
    return m_ar.IsStoring() && m_doc.m_blank.blankCopy && !m_doc.m_blank.carryAssignments;
}

// The version stands in the header, after the records, so Records has to read the same layout for
// every version. RepairRecords comes before the blocks because they walk the lists it completes
// and the counts it sets, and GatherCellBlocks follows it for the same reason.
void ClassFileSerializer::Run()
{
    Records();
    Header();
    RepairRecords();
    if (!Loading())
        GatherCellBlocks();
    // A file of version 805 takes the blocks up to CheckMarks, then runs RecomputePercentTexts in
    // place of the 830 block and passes over the rest. The order of the table is the order of the
    // bytes, not of the numbers.
    for (const Block& block : kBlocks) {
        if (!Loading() || m_version >= block.version)
            (this->*block.io)();
        else if (block.absent)
            (this->*block.absent)();
    }
    if (!Loading())
        return;
    Validate();
    // Set by ExcludedCategories. The calculation waits for Validate, so that it runs on a grid
    // whose size has been checked and whose missing cells have been made.
    if (m_recalculate) {
        m_doc.InvalidateGrades();
        m_doc.CalculateGrades(m_doc.m_pCurrentSubject, true);
    }
}

template <typename F>
void ClassFileSerializer::ForEachCategory(bool withSummary, F f)
{
    // Subject by subject, then category by category: this is the file order of the per-category
    // blocks, so changing it changes the format. Index 0 is the subject's summary, which blocks of
    // score marks leave out.
    for (const auto& subject : m_doc.m_subjects) {
        auto& categories = subject->m_categories;
        for (std::size_t k = withSummary ? 0 : 1; k < categories.size(); ++k)
            f(*categories[k]);
    }
}

// Storing writes the next gathered run. Loading either sets the marks at once or, before the cells
// are settled, keeps a pointer to the bytes for SettleCells; the archive's bytes must stay in
// place until then.
void ClassFileSerializer::IoCellMarks(CGBCategory& category, std::uint8_t CGBCellRecord::*mark)
{
    if (!Loading()) {
        WriteGatheredMarks(mark);
        return;
    }
    const char* bytes = m_ar.ReadBytes(ScoreCellCount(category)).data();
    // Marks in blocks after 830, such as the incomplete marks of 1040, arrive when the common walk
    // is over and go straight into the cells.
    if (m_cellsSettled) {
        SetMarks(category, mark, bytes);
        return;
    }
    // The position in kCellMarks selects the list of runs, so a mark passed here has to be in that
    // array.
    const auto kind = std::find(kCellMarks.begin(), kCellMarks.end(), mark) - kCellMarks.begin();
    m_markRuns[std::size_t(kind)].push_back(bytes);
}

// The file holds one entry per existing cell. A grid of 3 rows and 2 columns with one null cell
// has 5 mark bytes, and counting 6 would shift everything read after them.
qsizetype ClassFileSerializer::ScoreCellCount(const CGBCategory& category)
{
    const auto& cells = category.m_cells;
    return qsizetype(std::count_if(cells.begin(), cells.end(), [](const auto& cell) { return cell != nullptr; }));
}

void ClassFileSerializer::SetMarks(CGBCategory& category, std::uint8_t CGBCellRecord::*mark, const char* bytes)
{
    // The byte pointer advances for existing cells only, matching ScoreCellCount.
    for (const auto& cell : category.m_cells) {
        if (cell)
            (*cell).*mark = std::uint8_t(*bytes++);
    }
}

// One walk of every cell after the cell lists are read: each score cell of a real category
// takes its marks held back so far (the runs of mark bytes in file order, one per real
// category), and every cell and header cell is handed to `each`. Half a million cells are
// then visited once instead of once per block.
template <typename F>
void ClassFileSerializer::SettleCells(F each)
{
    // Counts real categories across all subjects, in the order IoCellMarks pushed their runs. With
    // two subjects of a summary and two real categories each, the second subject's first real
    // category takes run 2.
    std::size_t run = 0;
    for (const auto& subject : m_doc.m_subjects) {
        auto& categories = subject->m_categories;
        for (std::size_t k = 0; k < categories.size(); ++k) {
            CGBCategory& category = *categories[k];
            std::array<const char*, kCellMarks.size()> marks{};
            // A mark whose block was absent from the file has no runs, so its pointer stays null
            // and the cells keep the value they have.
            for (std::size_t m = 0; k > 0 && m < kCellMarks.size(); ++m)
                marks[m] = run < m_markRuns[m].size() ? m_markRuns[m][run] : nullptr;
            run += k > 0 ? 1 : 0;
            for (const auto& cell : category.m_cells) {
                if (!cell)
                    continue;
                // Each mark by its own field, known when compiled: half a million cells.
                [&]<std::size_t... M>(std::index_sequence<M...>) {
                    ((marks[M] ? void((*cell).*kCellMarks[M] = std::uint8_t(*marks[M]++)) : void()), ...);
                }(std::make_index_sequence<kCellMarks.size()>());
                // Called in file order, which lets PercentTexts read its texts from the archive
                // during this walk.
                each(*cell);
            }
            for (const auto& header : category.m_headerCells) {
                if (header)
                    each(*header);
            }
        }
    }
    // The pointers are used up. The flag makes later mark blocks write to the cells directly.
    m_markRuns = {};
    m_cellsSettled = true;
}

// The cells of every category in file order: a real category's cells that exist give their
// spare texts and marks, and every cell and header cell, the summary's too, its percent text.
void ClassFileSerializer::GatherCellBlocks()
{
    // Two archives of their own collect the texts, because these belong to blocks 701 and 830,
    // with other blocks between them, while the cells are walked only once.
    Archive spareTexts;
    Archive percentTexts;
    for (const auto& subject : m_doc.m_subjects) {
        const auto& categories = subject->m_categories;
        for (std::size_t k = 0; k < categories.size(); ++k)
            GatherCells(*categories[k], k > 0, spareTexts, percentTexts);
    }
    m_gathered.spareTexts = spareTexts.TakeBytes();
    m_gathered.percentTexts = percentTexts.TakeBytes();
}

void ClassFileSerializer::GatherCells(const CGBCategory& category, bool real, Archive& spareTexts, Archive& percentTexts)
{
    const auto& cells = category.m_cells;
    std::array<char*, kCellMarks.size()> marks{};
    // Each mark's array grows by room for all the category's cells, behind the bytes of earlier
    // categories. The pointer is taken after the resize, which may move the data; the array is not
    // enlarged again while the pointer is in use.
    for (std::size_t m = 0; real && m < kCellMarks.size(); ++m) {
        QByteArray& bytes = m_gathered.marks[m].bytes;
        const qsizetype start = bytes.size();
        bytes.resize(start + qsizetype(cells.size()));
        marks[m] = bytes.data() + start;
    }
    qsizetype count = 0;
    for (const auto& cell : cells) {
        if (real && cell) {
            spareTexts.WriteText(cell->SpareText());
            for (std::size_t m = 0; m < kCellMarks.size(); ++m)
                marks[m][count] = char((*cell).*kCellMarks[m]);
            ++count;
        }
        percentTexts.WritePackedText(cell->m_percentText);
    }
    for (const auto& header : category.m_headerCells) {
        if (header)
            percentTexts.WritePackedText(header->m_percentText);
    }
    // The summary gives percent texts only. Adding a run for it would shift the runs of the real
    // categories.
    if (!real)
        return;
    // Cuts the room kept for null cells: 6 cells with one null leave 5 bytes, and chop removes 1.
    for (std::size_t m = 0; m < kCellMarks.size(); ++m)
        m_gathered.marks[m].bytes.chop(qsizetype(cells.size()) - count);
    // One count serves all the marks, since each of them has a byte for the same existing cells.
    m_gathered.runs.push_back(count);
}

// Each mark keeps its own place in the shared list of counts. With runs of 5 and 4 the first call
// writes bytes 0 to 4 and the second bytes 5 to 8, after which the memory is released. Calls must
// come once per real category in the gathered order. Writing by category lets DroppedScores put
// each drop count before its marks.
void ClassFileSerializer::WriteGatheredMarks(std::uint8_t CGBCellRecord::*mark)
{
    const auto kind = std::find(kCellMarks.begin(), kCellMarks.end(), mark) - kCellMarks.begin();
    CellBlocks::Marks& marks = m_gathered.marks[std::size_t(kind)];
    const qsizetype count = m_gathered.runs[marks.run++];
    std::copy_n(marks.bytes.constData() + marks.at, count, m_ar.WriteRun(count));
    marks.at += count;
    if (marks.run == m_gathered.runs.size())
        marks.bytes = QByteArray();
}

void ClassFileSerializer::WriteGathered(QByteArray& bytes)
{
    std::copy_n(bytes.constData(), bytes.size(), m_ar.WriteRun(bytes.size()));
    // Written once: its memory goes at once, not at the end of the save.
    bytes = QByteArray();
}

void ClassFileSerializer::IoScoreCellMarks(std::uint8_t CGBCellRecord::*mark)
{
    ForEachCategory(false, [&](CGBCategory& category) { IoCellMarks(category, mark); });
}

// ---- records and header

void ClassFileSerializer::Records()
{
    m_ar.IoTextList(m_doc.m_reports.standardComments);
    m_ar.IoOwnedList(m_doc.m_subjects);
    if (Loading()) {
        if (m_doc.m_subjects.empty())
            Damaged("no subjects");
        if (m_doc.m_subjects.size() > std::size_t(kMaxRows))
            Damaged("too many subjects");
        RequireNoNulls(m_doc.m_subjects, "subject");
        for (const auto& subject : m_doc.m_subjects) {
            // The code takes index 0 as the summary without asking, so a subject has to have at
            // least that category.
            if (subject->m_categories.empty())
                Damaged("a subject without its summary");
            RequireNoNulls(subject->m_categories, "category");
            RequireNoNulls(subject->m_gradeScale, "grading-scale entry");
            subject->SetDocument(&m_doc);
        }
        // The pointer refers to a subject owned by the list just read, replacing one that may have
        // belonged to the earlier contents.
        m_doc.m_pCurrentSubject = m_doc.m_subjects.front().get();
        m_doc.m_subjectCount = std::int16_t(m_doc.m_subjects.size());
        m_doc.m_currentCategory = 0;
    }
    // Storing a blank copy changes the document itself, here and in Attendance, so it has to run
    // on a copy of the class and not on the one being kept open.
    if (BlankWithoutNames())
        m_doc.MakeEmptyStudentRows(int(m_doc.m_students.size()));
    if (!Loading() && m_doc.m_blank.blankCopy) {
        for (const auto& student : m_doc.m_students)
            student->PrepareBlankCopy(m_doc);
    }
    m_ar.IoOwnedList(m_doc.m_students);
    if (Loading()) {
        if (m_doc.m_students.size() > std::size_t(kMaxRows))
            Damaged("too many students");
        RequireNoNulls(m_doc.m_students, "student");
        // The Attendance block dereferences every mark to store or set its time.
        for (const auto& student : m_doc.m_students)
            RequireNoNulls(student->m_attendance, "attendance mark");
    }
    m_doc.m_seating.Serialize(m_ar);
    m_ar.IoOwnedList(m_doc.m_seatArrangements);
    if (Loading())
        RequireNoNulls(m_doc.m_seatArrangements, "seating arrangement");
}

void ClassFileSerializer::Header()
{
    // Set before the call: storing writes it, while loading replaces it with the text from the
    // file.
    m_versionText = kVersionText;
    m_ar.Io(m_versionText);
    if (Loading())
        m_version = VersionNumber(m_versionText);
    m_ar.Io(m_doc.m_reports.deficiencyCutoff);
    m_ar.Io(m_doc.m_view.seatScreenWidth);
    // Reserved places are written as zero or empty, and what is read from them is dropped. They
    // have to stay, because removing one would shift all fields after it.
    std::uint8_t reservedByte = 0;
    m_ar.Io(reservedByte);
    m_ar.Io(m_doc.m_standardsBased);
    m_ar.Io(m_doc.m_info.nameMaxChars);
    m_ar.Io(m_doc.m_view.nameColumnWidth);
    // This count is provisional when loading: RepairRecords replaces it with the number of
    // students actually read.
    m_ar.Io(m_doc.m_studentCount);
    m_ar.Io(m_doc.m_hasPreviousTerms);
    // Kept apart from the document for LegacyPreviousTerms, which needs to know what this header
    // said.
    m_hasPreviousTermsInHeader = m_doc.m_hasPreviousTerms;
    m_ar.Io(m_doc.m_reports.proficiencyCutoff);
    std::int32_t reservedValue = 0;
    m_ar.Io(reservedValue);
    m_ar.Io(m_doc.m_curveRoundToWholes);
    m_ar.Io(m_doc.m_info.className);
    m_ar.Io(m_doc.m_info.contactPhone);
    QString reservedText;
    m_ar.Io(reservedText);
    m_ar.Io(m_doc.m_info.termName);
    reservedText.clear();
    m_ar.Io(reservedText);
    m_ar.Io(m_autoSave);
    m_ar.Io(m_autoCalculate);
    m_ar.Io(m_doc.m_view.seatFontHeight);
}

void ClassFileSerializer::RepairRecords()
{
    if (m_doc.m_view.nameColumnWidth < kMinNameColumnWidth)
        m_doc.m_view.nameColumnWidth = kMinNameColumnWidth;
    // The cast keeps the value for a class just read, because Records refuses more than kMaxRows
    // students.
    m_doc.m_studentCount = std::int16_t(m_doc.m_students.size());
    for (const auto& subject : m_doc.m_subjects) {
        auto& categories = subject->m_categories;
        for (std::size_t k = 0; k < categories.size(); ++k)
            RepairCategory(*categories[k], k == 0);
    }
}

void ClassFileSerializer::RepairCategory(CGBCategory& category, bool summary)
{
    // For a real category the argument is false, so missing score cells stay null while the blocks
    // are read. Those blocks hold entries for existing cells only, and cells made up here would
    // take entries belonging to others.
    category.FillMissingRecords(summary);
    if (!summary) {
        // Two header cells belong to each column, so 24 of them mean 12 columns. An odd count
        // rounds down here and is refused later by Validate.
        const std::size_t columns = category.m_headerCells.size() / 2;
        if (columns > std::size_t(kMaxRows))
            Damaged("too many assignment columns");
        category.m_columnCount = std::int16_t(columns);
    }
    category.m_rowCount = m_doc.m_studentCount;
}

// ---- appended blocks

void ClassFileSerializer::Emails()
{
    QStringList emails;
    for (const auto& student : m_doc.m_students)
        emails.append(student->m_email);
    m_ar.IoTextList(emails);
    if (!Loading())
        return;
    // Too short a list is damage, while surplus addresses are ignored.
    if (emails.size() < qsizetype(m_doc.m_students.size()))
        Damaged("fewer e-mail addresses than students");
    for (std::size_t j = 0; j < m_doc.m_students.size(); ++j)
        m_doc.m_students[j]->m_email = emails[qsizetype(j)];
}

void ClassFileSerializer::ParentsAndAddresses()
{
    QStringList texts;
    for (const auto& student : m_doc.m_students)
        texts << student->m_parentName << student->m_address;
    m_ar.IoTextList(texts);
    if (!Loading())
        return;
    // Student j has the texts 2j and 2j + 1, so student 3 reads entries 6 and 7. Unlike the e-mail
    // list, a short list is accepted, and the students beyond its end keep what they have.
    for (std::size_t j = 0; j < m_doc.m_students.size() && qsizetype(2 * j + 1) < texts.size(); ++j) {
        m_doc.m_students[j]->m_parentName = texts[qsizetype(2 * j)];
        m_doc.m_students[j]->m_address = texts[qsizetype(2 * j + 1)];
    }
}

void ClassFileSerializer::CellSpareTexts()
{
    // A cell just read has no spare text: most have none in the file either, and those
    // are left as they are.
    if (Loading()) {
        ForEachCategory(false, [&](CGBCategory& category) {
            // Passes over the whole category at once when all its texts are empty. Otherwise they
            // are read one by one, each existing cell taking exactly one text even if it is empty.
            if (m_ar.SkipEmptyTexts(ScoreCellCount(category)))
                return;
            for (const auto& cell : category.m_cells) {
                if (!cell)
                    continue;
                if (const QString spare = m_ar.ReadText(); !spare.isEmpty())
                    cell->SetSpareText(spare);
            }
        });
        return;
    }
    WriteGathered(m_gathered.spareTexts);
}

void ClassFileSerializer::PreviousTerms()
{
    m_ar.Io(m_doc.m_previousTermCount);
    // Checked before the lists that follow, so an impossible count stops the load at once.
    if (Loading() && (m_doc.m_previousTermCount < 0 || m_doc.m_previousTermCount > kMaxPreviousTerms))
        Damaged("an impossible number of earlier grading periods");
    for (const auto& student : m_doc.m_students) {
        m_ar.IoOwnedList(student->m_termAverages);
        if (Loading())
            RequireNoNulls(student->m_termAverages, "list of earlier averages");
    }
    for (const auto& subject : m_doc.m_subjects)
        m_ar.IoDwordList(subject->m_termWeights);
}

void ClassFileSerializer::LegacyPreviousTerms()
{
    // Files below version 700 hold these lists only when the header flag is set. Reading them
    // without it would take the bytes of the next block.
    if (!m_hasPreviousTermsInHeader)
        return;
    for (const auto& student : m_doc.m_students)
        m_ar.IoTextList(student->m_legacyTermAverages);
    // The old layout has one list of averages per student, not per subject, so every subject
    // receives the same averages and one weight of 50.
    for (std::size_t s = 0; s < m_doc.m_subjects.size(); ++s) {
        m_doc.m_subjects[s]->m_termWeights.push_back(kLegacyTermWeight);
        for (const auto& student : m_doc.m_students)
            student->SetTermAverages(int(s), student->m_legacyTermAverages);
    }
}

void ClassFileSerializer::SectionAndPeriod()
{
    m_ar.Io(m_doc.m_info.sectionId);
    m_ar.Io(m_doc.m_info.period);
}

void ClassFileSerializer::DroppedScores()
{
    // Dropped scores belong to students, so a copy without names starts with drop counts of zero.
    const bool zeroDropCounts = BlankWithoutNames();
    ForEachCategory(false, [&](CGBCategory& category) {
        // The zero goes through a local value, so only the file receives it and the category keeps
        // its own count.
        std::int16_t dropCount = zeroDropCounts ? 0 : category.m_dropCount;
        m_ar.Io(dropCount);
        category.m_dropCount = Loading() ? dropCount : category.m_dropCount;
        IoCellMarks(category, &CGBCellRecord::m_dropped);
    });
}

void ClassFileSerializer::LateMarks()
{
    IoScoreCellMarks(&CGBCellRecord::m_late);
    m_ar.Io(m_doc.m_hasLateMarks);
}

void ClassFileSerializer::Attendance()
{
    // A blank copy that carries neither names nor assignments starts without attendance.
    const bool dropAttendance = BlankWithoutNames() && BlankWithoutAssignments();
    if (dropAttendance) {
        // Emptied before anything is written, so the switch, the month names and the months agree
        // in the file. Validate refuses a file in which names and months differ in number.
        m_doc.m_attendance.setUp = 0;
        m_doc.m_attendance.monthNames.clear();
        m_doc.m_attendanceMonths.clear();
    }
    m_ar.Io(m_doc.m_attendance.setUp);
    m_ar.Io(m_doc.m_excuseEmptyAsked);
    m_ar.Io(m_doc.m_excuseEmptyCategories);
    // A school year holds a mark per student and day: each day's texts are formatted once
    // and shared by the marks of that day.
    AttendanceDayTexts dayTexts;
    for (const auto& student : m_doc.m_students) {
        for (const auto& mark : student->m_attendance) {
            // The time passes through a local value because setting the date of a loaded mark also
            // sets its texts, which SetDate does through the shared day texts.
            std::int64_t time = mark->m_time;
            m_ar.Io(time);
            if (Loading())
                dayTexts.SetDate(*mark, time);
        }
    }
    m_ar.IoTextList(m_doc.m_attendance.monthNames);
    m_ar.IoWordList(m_doc.m_attendance.meetingDays);
    m_ar.IoOwnedList(m_doc.m_attendanceMonths);
    if (Loading()) {
        RequireNoNulls(m_doc.m_attendanceMonths, "attendance month");
        for (const auto& month : m_doc.m_attendanceMonths)
            month->SetDocument(&m_doc);
    }
    ForEachCategory(false, [&](CGBCategory& category) {
        for (const auto& record : category.m_assignRecords) {
            QString spare = dropAttendance ? QString() : record->m_spareText;
            m_ar.Io(spare);
            if (Loading())
                record->m_spareText = spare;
        }
    });
}

void ClassFileSerializer::ExcusedEmptyAndEmail2()
{
    ForEachCategory(false, [&](CGBCategory& category) { m_ar.Io(category.m_excusedEmpty); });
    for (const auto& student : m_doc.m_students)
        m_ar.Io(student->m_email2);
}

void ClassFileSerializer::ShowIds()
{
    m_ar.Io(m_doc.m_reports.showIdsOnReports);
}

void ClassFileSerializer::PostedToPortal()
{
    m_ar.Io(m_doc.m_info.postedToPortal);
}

void ClassFileSerializer::SmallSeats()
{
    m_ar.Io(m_doc.m_view.smallSeats);
}

void ClassFileSerializer::SeatingSecondFlags()
{
    m_ar.Io(m_doc.m_seating.m_smallSeats);
    for (const auto& arrangement : m_doc.m_seatArrangements)
        m_ar.Io(arrangement->m_smallSeats);
}

void ClassFileSerializer::ExcludedCategories()
{
    bool anyExcluded = false;
    // Gathers whether any category is excluded, but the result matters only when loading.
    ForEachCategory(false, [&](CGBCategory& category) {
        m_ar.Io(category.m_excluded);
        anyExcluded = anyExcluded || category.m_excluded;
    });
    // The grades are calculated again once the whole class has been read: the decimal
    // places, the links between cells and the scales come later in the file.
    if (Loading() && anyExcluded)
        m_recalculate = true;
}

void ClassFileSerializer::CheckMarks()
{
    IoScoreCellMarks(&CGBCellRecord::m_checkMark);
}

void ClassFileSerializer::PercentTexts()
{
    if (!Loading()) {
        WriteGathered(m_gathered.percentTexts);
        return;
    }
    // The marks held back from blocks 710, 711 and 805 are set in the same walk that reads the
    // percent texts.
    SettleCells([this](CGBCellRecord& cell) { m_ar.Io(cell.m_percentText); });
}

// Files older than 830 carry no percent texts: each is worked out again from the cell's
// text against its column's maximum, as typing the text would. The cell keeps its marks.
void ClassFileSerializer::RecomputePercentTexts()
{
    // Nothing is read here, but the walk is still needed: it puts the marks held back so far into
    // the cells and lets later blocks set theirs directly.
    SettleCells([](CGBCellRecord&) {});
    ForEachCategory(true, [](CGBCategory& category) {
        for (const auto& cell : category.m_cells) {
            // The length field has 16 bits, so a longer text counts as 32767.
            cell->m_length = SaturateToInt16(double(cell->m_text.size()));
            cell->UpdatePercentText(cell->MaximumCell());
        }
    });
    // A file without the 830 block has no 840 block either, so the number of places is set here.
    m_doc.m_decimalPlaces = 0;
}

void ClassFileSerializer::DecimalPlaces()
{
    m_ar.Io(m_doc.m_decimalPlaces);
}

void ClassFileSerializer::AutoWidths()
{
    ForEachCategory(true, [&](CGBCategory& category) { m_ar.Io(category.m_autoWidth); });
}

void ClassFileSerializer::Backup()
{
    // Every write of the file moves the class to its next backup letter.
    if (!Loading())
        m_doc.m_file.backupSlot = m_doc.m_file.backupSlot >= 3 ? 0 : m_doc.m_file.backupSlot + 1;
    m_ar.Io(m_doc.m_file.backupSlot);
    // A slot without a letter would name the backup copy as the class file itself.
    if (Loading() && (m_doc.m_file.backupSlot < 0 || m_doc.m_file.backupSlot > 3))
        m_doc.m_file.backupSlot = 0;
    m_ar.Io(m_doc.m_file.autoBackup);
}

void ClassFileSerializer::Shortcut()
{
    m_ar.Io(m_doc.m_file.shortcutMade);
    m_ar.Io(m_doc.m_file.offerShortcut);
}

void ClassFileSerializer::WebClassKey()
{
    m_ar.Io(m_doc.m_info.webClassKey);
}

void ClassFileSerializer::ReportTexts()
{
    const bool emptyTexts = BlankWithoutAssignments();
    ForEachCategory(true, [&](CGBCategory& category) {
        for (const auto& record : category.m_assignRecords) {
            if (!record)
                continue; // the summary's records are not made up for missing ones
            // A local value again: a blank copy writes empty texts without clearing the records.
            QString text = emptyTexts ? QString() : record->m_reportText;
            m_ar.Io(text);
            if (Loading())
                record->m_reportText = text;
        }
        // Sizing waits until here because the earlier cell blocks hold entries for the cells as
        // the file listed them. Cutting or adding cells sooner would put their counts out of step
        // with the bytes.
        if (Loading())
            SizeCellsToGrid(category);
    });
    for (const auto& student : m_doc.m_students)
        m_ar.Io(student->m_reportComments);
}

void ClassFileSerializer::ExtraStrings()
{
    for (const auto& student : m_doc.m_students)
        m_ar.IoTextList(student->m_extraStrings);
}

void ClassFileSerializer::StandardsBasedAgain()
{
    // The value read here replaces the one from the header; the marker in CodesAndRubric can still
    // turn it on.
    m_ar.Io(m_doc.m_standardsBased);
}

void ClassFileSerializer::Reserved950()
{
    bool reserved = false;
    m_ar.Io(reserved);
}

void ClassFileSerializer::CodesAndRubric()
{
    m_ar.IoTextList(m_doc.m_attendance.codes);
    // A class stored without codes takes those of the profile, or the built-in ones when the
    // program has no profile.
    if (Loading() && m_doc.m_attendance.codes.isEmpty()) {
        Profile* profile = m_doc.Program().profile;
        m_doc.m_attendance.codes = profile ? LoadAttendanceCodes(*profile) : DefaultAttendanceCodes();
    }
    // Written as 0. When read, a 1 switches the class to standards-based, and any other value
    // leaves the setting from the earlier blocks.
    std::uint8_t standardsMarker = 0;
    m_ar.Io(standardsMarker);
    if (Loading() && standardsMarker == 1)
        m_doc.m_standardsBased = true;
    m_ar.IoSharedList(m_doc.m_rubricScale);
    if (Loading()) {
        RequireNoNulls(m_doc.m_rubricScale, "rubric entry");
        if (m_doc.m_standardsBased) {
            // In a standards-based class the rubric takes the place of the scale each subject was
            // read with. The entries were checked for nulls just before, since ScaleColours
            // dereferences them.
            for (const auto& subject : m_doc.m_subjects)
                subject->m_gradeScale = m_doc.m_rubricScale;
        }
    }
    // The file holds a yes or no, so any nonzero setting comes back as 1, after storing too.
    bool showAverages = m_doc.m_reports.showSubjectAverages != 0;
    m_ar.Io(showAverages);
    m_doc.m_reports.showSubjectAverages = showAverages ? 1 : 0;
}

void ClassFileSerializer::SeatHeightAndIncomplete()
{
    m_ar.Io(m_doc.m_view.seatScreenHeight);
    IoScoreCellMarks(&CGBCellRecord::m_incomplete);
}

void ClassFileSerializer::ReportCardTexts()
{
    for (QString* text : {&m_doc.m_reports.schoolName, &m_doc.m_reports.principalName, &m_doc.m_reports.counselorName,
             &m_doc.m_reports.gradingPeriod, &m_doc.m_reports.schoolPhone, &m_doc.m_reports.schoolMessage,
             &m_doc.m_reports.schoolYear, &m_doc.m_reports.schoolAddress, &m_doc.m_reports.cityStateZip})
        m_ar.Io(*text);
}

void ClassFileSerializer::Infractions()
{
    for (const auto& student : m_doc.m_students)
        m_ar.Io(student->m_infractions);
}

void ClassFileSerializer::ScaleColours()
{
    for (const auto& subject : m_doc.m_subjects) {
        // The number of colours read follows from the scale the subject holds by now. In a
        // standards-based class that is the rubric set by CodesAndRubric, so this block has to
        // come after it.
        for (const auto& entry : subject->m_gradeScale) {
            m_ar.Io(entry->m_color);
            std::int32_t reserved = 0;
            m_ar.Io(reserved);
            reserved = 0;
            m_ar.Io(reserved);
        }
    }
}

void ClassFileSerializer::SelectedForReports()
{
    for (const auto& subject : m_doc.m_subjects)
        m_ar.Io(subject->m_selectedForReports);
}

// ---- structure checks after loading

// Gives the category exactly rows x columns score cells: cells past the grid go, missing
// ones stay null until the end of the file (later blocks skip them) and are then made
// empty. The cells made up are bounded by the size of the stream, so a few bytes cannot
// ask for a huge grid.
void ClassFileSerializer::SizeCellsToGrid(CGBCategory& category)
{
    // Tested before the conversion to an unsigned size, where a negative count would turn into a
    // huge one.
    if (category.m_columnCount < 0)
        Damaged("a negative column count");
    const std::size_t wanted = std::size_t(category.m_rowCount) * std::size_t(category.m_columnCount);
    auto& cells = category.m_cells;
    if (cells.size() < wanted) {
        // 30 rows and 12 columns want 360 cells, so a list of 350 adds 10. The sum runs over all
        // categories, so many small gaps are bounded together as well as one large gap.
        m_cellsAdded += qsizetype(wanted - cells.size());
        if (m_cellsAdded > m_ar.Bytes().size())
            Damaged("a cell grid larger than the file can hold");
    }
    cells.resize(wanted);
}

void ClassFileSerializer::Validate()
{
    for (const auto& subject : m_doc.m_subjects) {
        auto& categories = subject->m_categories;
        for (std::size_t k = 0; k < categories.size(); ++k) {
            CGBCategory& category = *categories[k];
            // The summary holds computed results only: its grid follows the counts.
            if (k == 0)
                SizeCellsToGrid(category);
            // With true the score cells still missing are made too, now that no block depends on
            // the gaps.
            category.FillMissingRecords(true);
            if (k == 0)
                continue;
            // 12 columns need exactly 24 header cells and 24 assignment records. With 25 header
            // cells the column count is still 12, and the odd one is caught here.
            if (category.m_headerCells.size() != 2 * std::size_t(category.m_columnCount)
                || category.m_assignRecords.size() != category.m_headerCells.size())
                Damaged("header cells and assignment records that do not match the columns");
            // The row count is the number of students read, so a grid stored for another number of
            // students is refused unless ReportTexts has already fitted it.
            const std::size_t grid = std::size_t(category.m_rowCount) * std::size_t(category.m_columnCount);
            if (category.m_cells.size() != grid)
                Damaged("score cells that are not rows times columns");
        }
    }
    if (m_doc.m_attendance.monthNames.size() != qsizetype(m_doc.m_attendanceMonths.size()))
        Damaged("attendance month names that do not match the months");
    // An empty list is accepted; otherwise there must be seven entries.
    if (!m_doc.m_attendance.meetingDays.empty() && m_doc.m_attendance.meetingDays.size() != kMeetingDays)
        Damaged("meeting days that are not one per weekday");
    if (m_doc.m_decimalPlaces < 0 || m_doc.m_decimalPlaces > kMaxDecimalPlaces)
        Damaged("decimal places out of range");
}
