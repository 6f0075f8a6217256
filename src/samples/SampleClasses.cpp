/*
 * Builds three demonstration classes as live documents and saves them into a folder. Constant
 * tables describe each class. Build turns one into a document in fixed steps: students, then the
 * subject with its categories, then the scores, each step relying on what the one before put in
 * the document. The weighted class goes through the score step twice, with a grading period closed
 * in between. Make finishes a document by calculating its grades and clearing its modified state,
 * and WriteMissing saves one for each file name the folder lacks. Random seeds are fixed, so a
 * rebuilt sample gets the same scores.
 */
#include "samples/SampleClasses.h"

#include "document/CGDoc.h"
#include "document/ClassFolder.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "platform/AtomicFile.h"
#include "platform/Profile.h"
#include "platform/ScratchFolder.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <random>

namespace {

constexpr int kStandardComments = 35;

// Late keeps the score and sets a flag on the cell; Excused replaces the score with "e"; Missing
// empties it.
enum class Mark { Late, Excused, Missing };

// A mark put on one score after the scores are filled: category k (1-based), row, column.
struct MarkedCell {
    // Only the category counts from 1; row and column count from 0. So {1, 1, 2, Late} in the
    // science class marks Bellweather's score for Lab 3. A mark must name a cell that exists,
    // because FillScores uses the category without a null check.
    int category;
    int row;
    int column;
    Mark mark;
};

struct SampleCategory {
    const char* name;
    int weight; // whole percent, weighted subjects only
    // The number of IDs sets the number of columns the category is set up with. When maxima is not
    // empty it needs one entry for each ID, as both are indexed by the same column.
    std::vector<const char*> ids;
    std::vector<int> maxima; // empty in a standards-based class
};

// One sample class: its texts, its grading, its categories with their columns, and the
// marks put on its scores.
struct SampleClass {
    const char* className;
    const char* termName;
    const char* subjectName;
    bool weighted;
    bool standardsBased;
    std::vector<SampleCategory> categories;
    std::vector<MarkedCell> marks;
};

// Made-up names, each student's usual share of the points beside it.
struct SampleStudent {
    const char* name;
    double ability;
};

// The order here is the row order in the document: AddStudents and FillScores both index this list
// by row, and so do the marks. Inserting a student in the middle moves the marks to other students
// and changes which random draw each score gets.
const std::vector<SampleStudent>& Students()
{
    static const std::vector<SampleStudent> students = {
        {"Abernathy, Lena", 0.93}, {"Bellweather, Tomas", 0.71}, {"Castellan, Priya", 0.88},
        {"Dunmore, Ezra", 0.64}, {"Eskildsen, Maren", 0.97}, {"Fairbrook, Oliver", 0.79},
        {"Galloway, Nadia", 0.84}, {"Hartigan, Felix", 0.58}, {"Ingleby, Rosa", 0.91},
        {"Jessop, Caleb", 0.75},
    };
    return students;
}

// Highest band first, each with its lower bound. The bounds sit half a point under whole percents,
// such as 89.5 for A-.
const std::vector<std::pair<const char*, float>>& LetterBands()
{
    static const std::vector<std::pair<const char*, float>> bands = {{"A+", 97.5f}, {"A", 93.5f}, {"A-", 89.5f},
        {"B+", 87.5f}, {"B", 83.5f}, {"B-", 79.5f}, {"C+", 77.5f}, {"C", 73.5f}, {"C-", 69.5f}, {"D+", 67.5f},
        {"D", 63.5f}, {"D-", 59.5f}, {"F", 0.0f}};
    return bands;
}

const std::vector<std::pair<const char*, float>>& RubricLevels()
{
    static const std::vector<std::pair<const char*, float>> levels = {
        {"Exceeds Grade Level Expectations", 4.0f}, {"Proficient in Grade Level Expectations", 3.0f},
        {"Meets Basic Grade Level Expectation", 2.0f}, {"Below Grade Level", 1.0f}};
    return levels;
}

// Both counts are larger than the band lists: 13 letters fill 18 entries and 4 levels fill 7, and
// Scale leaves the rest as default entries.
constexpr int kLetterEntries = 18;
constexpr int kRubricEntries = 7;

// The result has exactly the asked number of entries. Bands beyond that number would be dropped
// without notice, so the count must not be smaller than the list.
std::vector<std::shared_ptr<CGBGradeConverter>> Scale(
    const std::vector<std::pair<const char*, float>>& bands, int entries)
{
    std::vector<std::shared_ptr<CGBGradeConverter>> scale;
    for (int i = 0; i < entries; ++i) {
        auto entry = std::make_shared<CGBGradeConverter>();
        if (std::size_t(i) < bands.size())
            entry->Set(QString::fromLatin1(bands[std::size_t(i)].first), bands[std::size_t(i)].second);
        scale.push_back(std::move(entry));
    }
    return scale;
}

void AddStudents(CGDoc& doc)
{
    doc.m_studentCount = std::int16_t(Students().size());
    // The rows must exist before the loop, which dereferences a record for each student.
    doc.MakeEmptyStudentRows(doc.m_studentCount);
    for (std::size_t r = 0; r < Students().size(); ++r) {
        CGBStudentRecord& student = *doc.m_students[r];
        student.m_name = QString::fromLatin1(Students()[r].name);
        student.m_nameLength = std::int16_t(student.m_name.size());
        // Distinct numbers in steps of seven: row 0 gets 41200, row 1 gets 41207 and row 9 gets
        // 41263.
        student.SetIdNumber(QString::number(41200 + 7 * int(r)));
    }
    doc.m_reports.standardComments = QStringList(kStandardComments, QString());
}

// SetUpCategories is handed the document, so the standards flag and the rubric scale are put there
// first. A standards-based class gets its rubric scale on the document, while the other classes
// get a letter scale on the subject.
void AddSubject(CGDoc& doc, const SampleClass& sample)
{
    doc.m_info.className = QString::fromLatin1(sample.className);
    doc.m_info.termName = QString::fromLatin1(sample.termName);
    doc.m_standardsBased = sample.standardsBased;
    if (sample.standardsBased)
        doc.m_rubricScale = Scale(RubricLevels(), kRubricEntries);
    auto subject = std::make_unique<CGBSubject>();
    subject->m_name = QString::fromLatin1(sample.subjectName);
    subject->m_weighted = sample.weighted ? 1 : 0;
    std::vector<CategorySetupRow> rows;
    for (const SampleCategory& category : sample.categories) {
        // Counts and weights are passed as text; an unweighted class passes an empty weight, so
        // the 0 in its sample table is not used.
        rows.push_back({QString::fromLatin1(category.name), QString::number(category.ids.size()),
            sample.weighted ? QString::number(category.weight) : QString(), false});
    }
    subject->SetUpCategories(rows, doc);
    if (!sample.standardsBased)
        subject->m_gradeScale = Scale(LetterBands(), kLetterEntries);
    doc.m_subjects.push_back(std::move(subject));
    // The local pointer is empty after the move, so the subject is reached through the list from
    // here on.
    doc.ShowSubject(*doc.m_subjects.back());
    doc.m_subjectCount = std::int16_t(doc.m_subjects.size());
}

// Both texts are set together so that the shown score and the uncurved one agree. A null cell is
// skipped.
void SetScore(CGBCellRecord* cell, const QString& text)
{
    if (!cell)
        return;
    cell->SetText(text);
    cell->SetUncurvedText(text);
}

// A score near the student's usual share: points up to the maximum, or a rubric level 1-4.
QString Score(std::minstd_rand& random, double ability, int maximum)
{
    // The draw shifts the share by -0.10 to +0.08, and the clamp keeps a strong student from
    // passing the maximum.
    const double share = std::clamp(ability + double(int(random() % 19) - 10) / 100.0, 0.0, 1.0);
    // A maximum of 0 stands for a rubric score. A share of 0.93 gives 3.72 + 0.3 = 4.02, so level
    // 4; a share of 0.48 gives 2.22, so level 2.
    if (maximum <= 0)
        return QString::number(std::clamp(int(4.0 * share + 0.3), 1, 4));
    // Rounds to the nearest whole point: a share of 0.93 of 20 points is 18.6, which becomes 19.
    return QString::number(int(share * maximum + 0.5));
}

// The assignments' IDs and maxima and every student's scores, then the marks, in the
// sample's one subject.
void FillScores(CGDoc& doc, const SampleClass& sample, unsigned seed)
{
    CGBSubject& subject = *doc.m_subjects.front();
    // One generator serves the whole class, with one draw for each score by category, column and
    // student. Adding a column or a student therefore changes the scores drawn after it.
    std::minstd_rand random(seed);
    for (std::size_t k = 0; k < sample.categories.size(); ++k) {
        const SampleCategory& sampleCategory = sample.categories[k];
        CGBCategory& category = *subject.Category(int(k) + 1);
        for (int c = 0; c < category.m_columnCount; ++c) {
            const QString id = QString::fromLatin1(sampleCategory.ids[std::size_t(c)]);
            const int maximum = sampleCategory.maxima.empty() ? 0 : sampleCategory.maxima[std::size_t(c)];
            category.HeaderCell(0, c)->SetText(id);
            // Header row 0 holds the ID and row 1 the maximum; a standards-based class leaves row
            // 1 untouched.
            if (maximum > 0)
                category.HeaderCell(1, c)->SetText(QString::number(maximum));
            if (CGBAssignRecord* assignment = category.AssignRecord(c))
                assignment->SetDescription(id);
            for (int r = 0; r < doc.m_studentCount; ++r)
                SetScore(category.Cell(r, c), Score(random, Students()[std::size_t(r)].ability, maximum));
        }
    }
    // Marks come after all scores, since filling a cell later would overwrite an "e" or an emptied
    // score.
    for (const MarkedCell& marked : sample.marks) {
        CGBCellRecord* cell = subject.Category(marked.category)->Cell(marked.row, marked.column);
        if (marked.mark == Mark::Late)
            cell->m_late = 1;
        else
            SetScore(cell, marked.mark == Mark::Excused ? QStringLiteral("e") : QString());
    }
    // A late mark is set on the cell itself, which its category does not hear of: the
    // categories read their cells afresh (a second semester's scores over the first's).
    doc.InvalidateGrades();
}

// Neither weighted nor standards-based, so the categories differ only in their points.
const SampleClass& TotalPointsSample()
{
    static const SampleClass sample = {"Science 6", "Fall", "Science", false, false,
        {{"Labs", 0, {"Lab 1", "Lab 2", "Lab 3", "Lab 4"}, {20, 20, 25, 20}},
            {"Quizzes", 0, {"Quiz 1", "Quiz 2", "Quiz 3"}, {10, 10, 10}},
            {"Tests", 0, {"Unit 1", "Unit 2"}, {100, 100}}},
        {{1, 1, 2, Mark::Late}, {1, 3, 1, Mark::Late}, {2, 7, 0, Mark::Late}, {1, 5, 3, Mark::Excused},
            {2, 2, 1, Mark::Excused}, {2, 3, 2, Mark::Missing}}};
    return sample;
}

// The weighted class's first semester; the second one is added on top of it.
const SampleClass& WeightedSample()
{
    // The weights add up to 100. This table is used for both semesters, so the second has the same
    // assignments and marks, with scores drawn from another seed.
    static const SampleClass sample = {"U.S. History 8", "First Semester", "History", true, false,
        {{"Homework", 30, {"HW 1", "HW 2", "HW 3", "HW 4", "HW 5"}, {10, 10, 10, 10, 10}},
            {"Projects", 30, {"Map", "Timeline"}, {50, 50}},
            {"Exams", 40, {"Midterm", "Final"}, {100, 100}}},
        {{1, 0, 3, Mark::Late}, {1, 6, 1, Mark::Late}, {2, 3, 1, Mark::Late}, {1, 2, 4, Mark::Excused},
            {2, 8, 0, Mark::Excused}, {1, 7, 2, Mark::Missing}}};
    return sample;
}

// The empty maxima lists are what make Score return rubric levels here.
const SampleClass& StandardsSample()
{
    static const SampleClass sample = {"Reading 3", "Trimester 1", "Reading", false, true,
        {{"Phonics", 0, {"PH 1", "PH 2", "PH 3"}, {}}, {"Fluency", 0, {"FL 1", "FL 2"}, {}},
            {"Vocabulary", 0, {"VO 1", "VO 2", "VO 3"}, {}}},
        {{1, 4, 1, Mark::Late}, {2, 1, 0, Mark::Late}, {3, 9, 2, Mark::Late}, {1, 6, 2, Mark::Excused},
            {3, 3, 0, Mark::Excused}}};
    return sample;
}

std::unique_ptr<CGDoc> Build(AppState& program, const SampleClass& sample, unsigned seed)
{
    auto doc = std::make_unique<CGDoc>(program);
    // Every category has assignments; a sample never stops to ask about empty ones.
    doc->m_excuseEmptyAsked = 1;
    AddStudents(*doc);
    AddSubject(*doc, sample);
    FillScores(*doc, sample, seed);
    return doc;
}

// The first semester, closed with New Grading Period carrying names and averages (each
// semester half of the year), then the second semester's scores.
std::unique_ptr<CGDoc> BuildWeighted(AppState& program)
{
    auto doc = Build(program, WeightedSample(), 2);
    const ScratchFolder scratch(QStringLiteral("marklow-samples"));
    BlankCopyChoice carry;
    carry.names = true;
    carry.averages = true;
    // Closing the period needs a file to save to, so a scratch folder takes it. If the folder or
    // the save fails, the null result travels through Make to WriteMissing, which reports it.
    if (!scratch.IsValid()
        || !doc->SaveNewGradingPeriod(scratch.FilePath(QStringLiteral("first.mkb")), carry, {{50, 50}}))
        return nullptr;
    // The path is cleared so that the finished sample is not tied to the scratch file.
    doc->SetPathName(QString());
    doc->m_info.termName = QStringLiteral("Second Semester");
    // Refills the same subject, replacing the first semester's scores with those from seed 3.
    FillScores(*doc, WeightedSample(), 3);
    return doc;
}

} // namespace

// The file name decides whether a sample is already present. Renaming one here makes WriteMissing
// write it again beside a copy under the old name.
const std::vector<SampleClasses::Sample>& SampleClasses::All()
{
    static const std::vector<Sample> samples = {
        {Kind::TotalPoints, QStringLiteral("Sample Science 6 (Total Points).mkb")},
        {Kind::Weighted, QStringLiteral("Sample History 8 (Weighted).mkb")},
        {Kind::StandardsBased, QStringLiteral("Sample Reading 3 (Standards).mkb")},
    };
    return samples;
}

std::unique_ptr<CGDoc> SampleClasses::Make(AppState& program, Kind kind)
{
    std::unique_ptr<CGDoc> doc;
    switch (kind) {
    case Kind::TotalPoints:
        doc = Build(program, TotalPointsSample(), 1);
        break;
    case Kind::Weighted:
        doc = BuildWeighted(program);
        break;
    case Kind::StandardsBased:
        doc = Build(program, StandardsSample(), 4);
        // Mean levels tell more with a decimal: 3.3 rather than 3.
        doc->m_decimalPlaces = 1;
        break;
    }
    if (!doc)
        return nullptr;
    // Comes after the decimal places are set and the scores filled. The modified state is cleared
    // last, so nothing done while building counts as a change by the user.
    doc->CalculateAllSubjects();
    doc->SetModified(false, false);
    return doc;
}

// Stops at the first failure. The result then has an error and still lists the samples written
// before it.
SampleClasses::Written SampleClasses::WriteMissing(AppState& program, const QString& folder)
{
    Written written;
    if (!QDir().mkpath(folder)) {
        written.error = QStringLiteral("cannot make the folder ") + QDir::toNativeSeparators(folder);
        return written;
    }
    for (const Sample& sample : All()) {
        const QString path = QDir(folder).filePath(sample.fileName);
        // Checked by name before Make, so an existing sample costs no building and keeps the
        // teacher's changes.
        if (QFile::exists(path))
            continue;
        const std::unique_ptr<CGDoc> doc = Make(program, sample.kind);
        if (!doc) {
            written.error = QStringLiteral("cannot build ") + sample.fileName;
            return written;
        }
        // Written as a save writes a class, so that a start killed mid-write leaves no
        // cut-off sample for the welcome to offer.
        if (!AtomicFile::Write(path, doc->WriteClassFile(), &written.error))
            return written;
        written.files << path;
    }
    return written;
}

// Once the preference is not 0, this returns an empty result with no error and leaves the folder
// alone. Until then a sample the teacher deleted is written again at the next start.
SampleClasses::Written SampleClasses::InstallAtStart(AppState& program, const Profile& profile)
{
    if (profile.Int(ProfileKey::DontOpenSample) != 0)
        return {};
    return WriteMissing(program, ClassFolder::Path(profile));
}
