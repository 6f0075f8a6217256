#include "GridWindow.h"
#include "document/CGDoc.h"
#include "grid/ui/CGBGradePane.h"
#include "grid/ui/CGBNamePane.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "resources/CommandIds.h"
#include "shell/CommandActions.h"
#include "support/ClassBuilder.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <tuple>

namespace {

constexpr int kStudents = 5;
constexpr int kCategories = 2;
constexpr int kColumns = 3;

// Five students, two categories of three assignments, scores and maxima as the builder
// makes them.
std::unique_ptr<CGDoc> TwoCategoryClass()
{
    return ClassBuilder().Students(kStudents).Categories(kCategories).Assignments(kColumns).Build();
}

// A cell of the class as the teacher sees it: a student's name (row), an assignment ID or
// maximum (header cell) or a score of a category.
enum class Part { Name, Header, Score };
using Place = std::tuple<Part, int, int>; // part, category (0 for a name), 0-based cell
using ClassTexts = std::map<Place, QString>;

ClassTexts TextsOf(GridWindow& window)
{
    ClassTexts texts;
    for (int row = 0; row < kStudents; ++row)
        texts[{Part::Name, 0, row}] = window.Doc().m_students[std::size_t(row)]->GetName();
    for (int k = 1; k <= kCategories; ++k) {
        const CGBCategory& category = window.Category(k);
        for (int i = 0; i < 2 * kColumns; ++i) {
            const CGBCellRecord* cell = category.m_headerCells.Get(std::size_t(i));
            texts[{Part::Header, k, i}] = cell ? cell->m_text.ToString() : QString();
        }
        for (int i = 0; i < kStudents * kColumns; ++i) {
            const CGBCellRecord* cell = category.m_cells.Get(std::size_t(i));
            texts[{Part::Score, k, i}] = cell ? cell->m_text.ToString() : QString();
        }
    }
    return texts;
}

// The number of the category a pane shows, 0 for none of the real ones.
int CategoryNumber(GridWindow& window, const CGBCellPane& pane)
{
    for (int k = 1; k <= kCategories; ++k) {
        if (pane.Category() == &window.Category(k))
            return k;
    }
    return 0;
}

std::optional<Place> CurrentPlace(GridWindow& window)
{
    const CGBCellPane* pane = window.Active();
    if (!pane || pane->CurrentCell() == 0)
        return std::nullopt;
    const int index = pane->CurrentCell() - 1;
    if (pane->Kind() == PANE_KIND_NAME)
        return Place {Part::Name, 0, index};
    const int k = CategoryNumber(window, *pane);
    if (k == 0)
        return std::nullopt;
    if (pane->Kind() == PANE_KIND_ASSIGN)
        return Place {Part::Header, k, index};
    if (pane->Kind() == PANE_KIND_GRADE)
        return Place {Part::Score, k, index};
    return std::nullopt;
}

// What the panes of the window show, cell by cell, read through the panes.
ClassTexts ShownTexts(GridWindow& window)
{
    ClassTexts shown;
    auto& names = static_cast<CGBNamePane&>(window.Names());
    for (int row = 0; row < names.Rows(); ++row) {
        const CGBStudentRecord* student = names.Student(row + 1);
        shown[{Part::Name, 0, row}] = student ? student->GetName() : QString();
    }
    for (CGBCellPane* pane : {&window.Header(), &window.Body()}) {
        const int k = CategoryNumber(window, *pane);
        const bool header = pane->Kind() == PANE_KIND_ASSIGN;
        if (k == 0 || (!header && pane->Kind() != PANE_KIND_GRADE))
            continue;
        const auto& grades = static_cast<CGBGradePane&>(*pane);
        const int cells = header ? 2 * pane->Columns() : pane->Rows() * pane->Columns();
        for (int cell = 1; cell <= cells; ++cell) {
            const CGBCellRecord* record = grades.CellRecord(cell);
            shown[{header ? Part::Header : Part::Score, k, cell - 1}] = record ? record->m_text.ToString() : QString();
        }
    }
    return shown;
}

// The differences of two states of the class, a line each; empty when they agree on every
// cell `shown` names (or on every cell of `expected`).
std::string Differences(const ClassTexts& expected, const ClassTexts& actual)
{
    std::string lines;
    for (const auto& [place, text] : actual) {
        const auto found = expected.find(place);
        if (found == expected.end() || found->second == text)
            continue;
        const auto& [part, k, index] = place;
        lines += "part " + std::to_string(int(part)) + " category " + std::to_string(k) + " cell "
            + std::to_string(index) + ": expected \"" + found->second.toStdString() + "\", grid \""
            + text.toStdString() + "\"\n";
    }
    return lines;
}

// A teacher at the grid, step by step, beside a plain model of the class: what each cell
// holds, the class before its last change, and whether the next character typed replaces
// the current cell or goes on with the typing of it.
class Teacher
{
public:
    explicit Teacher(GridWindow& window)
        : m_window(window)
        , m_model(TextsOf(window))
    {
    }

    // A sequence of its own goes on from where the last one left the window; the log holds
    // every step taken in the window.
    void Begin(std::uint32_t seed)
    {
        m_random.seed(seed);
        m_log += "\nseed " + std::to_string(seed) + ": ";
    }

    // One random step; false with what went wrong in `fault`.
    bool Step(std::string& fault)
    {
        const std::optional<Place> before = CurrentPlace(m_window);
        const int action = Pick(100);
        if (action < 25)
            ClickCell();
        else if (action < 50)
            TypeText();
        else if (action < 58)
            KeyAndFollow(Qt::Key_Return, "Return");
        else if (action < 64)
            KeyAndFollow(Qt::Key_Tab, "Tab");
        else if (action < 68)
            Escape();
        else if (action < 82)
            Undo();
        else if (action < 88)
            Paste();
        else if (action < 94)
            Delete();
        else
            SwitchTab();
        if (CurrentPlace(m_window) != before)
            m_fresh = true;
        return Check(fault);
    }

    const std::string& Log() const { return m_log; }

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    void Note(const std::string& step) { m_log += step + "; "; }

    // The class before a change begins: what Undo brings back.
    void BeginChange()
    {
        m_before = m_model;
        m_typing.reset();
    }

    void ClickCell()
    {
        const int k = 1 + Pick(kCategories);
        const int part = Pick(3);
        CGBCellPane* pane = nullptr;
        int cells = 0;
        if (part == 0) {
            pane = &m_window.Names();
            cells = kStudents;
        } else {
            if (CategoryNumber(m_window, m_window.Body()) != k)
                SwitchTo(k);
            pane = part == 1 ? &m_window.Header() : &m_window.Body();
            cells = part == 1 ? 2 * kColumns : kStudents * kColumns;
        }
        int cell = 1 + Pick(cells);
        // A click on the current cell itself only keeps it current.
        if (pane == m_window.Active() && cell == pane->CurrentCell())
            cell = cell % cells + 1;
        Note("click " + std::to_string(part) + "/" + std::to_string(k) + "/" + std::to_string(cell));
        m_window.Click(*pane, cell);
    }

    // What may be typed into a place: letters and digits into names and IDs, digits into
    // maxima, digits and the scale's letters into scores.
    QString Characters(const Place& place) const
    {
        const auto& [part, k, index] = place;
        if (part == Part::Name || (part == Part::Header && index < kColumns))
            return QStringLiteral("abXY0123");
        if (part == Part::Header)
            return QStringLiteral("0123456789");
        return QStringLiteral("0123456789AB");
    }

    void TypeText()
    {
        const std::optional<Place> place = CurrentPlace(m_window);
        if (!place)
            return;
        const QString characters = Characters(*place);
        QString typed;
        for (int i = 1 + Pick(2); i > 0; --i)
            typed += characters[Pick(int(characters.size()))];
        QString& text = m_model[*place];
        // Within what every cell takes, so that no limit speaks up.
        if ((m_fresh ? 0 : text.size()) + typed.size() > 8)
            return;
        Note("type " + typed.toStdString());
        if (m_fresh || m_typing != place) {
            BeginChange();
            m_typing = place;
        }
        if (m_fresh)
            text.clear();
        text += typed;
        m_fresh = false;
        m_window.Type(typed);
    }

    void KeyAndFollow(Qt::Key key, const char* name)
    {
        Note(name);
        m_window.Key(key);
    }

    void Escape()
    {
        Note("Escape");
        m_window.Key(Qt::Key_Escape);
    }

    void Undo()
    {
        Note("Ctrl+Z");
        // The program brings its commands up to date when it is next idle.
        m_window.Main().Actions().RefreshAll();
        m_window.Key(Qt::Key_Z, Qt::ControlModifier);
        if (!m_before)
            return;
        std::swap(m_model, *m_before);
        m_typing.reset();
        m_fresh = true;
        m_checkShown = true;
    }

    void Paste()
    {
        const std::optional<Place> place = CurrentPlace(m_window);
        const Part part = place ? std::get<0>(*place) : Part::Score;
        const QString text = part == Part::Name ? QStringLiteral("Pat, Lee")
            : part == Part::Header            ? (std::get<2>(*place) < kColumns ? QStringLiteral("Q7") : QStringLiteral("40"))
                                              : QStringLiteral("12");
        Note("paste " + text.toStdString());
        QApplication::clipboard()->setText(text + QStringLiteral("\t\r"));
        m_window.Command(ID_EDIT_PASTE);
        if (!place)
            return;
        BeginChange();
        m_model[*place] = text;
    }

    void Delete()
    {
        Note("Delete");
        const std::optional<Place> place = CurrentPlace(m_window);
        m_window.Key(Qt::Key_Delete);
        m_typing.reset();
        if (!place) {
            m_before.reset();
            return;
        }
        BeginChange();
        m_model[*place].clear();
    }

    void SwitchTo(int tab)
    {
        Note("tab " + std::to_string(tab));
        m_window.ShowTab(tab);
    }

    void SwitchTab() { SwitchTo(Pick(kCategories + 1)); }

    bool Check(std::string& fault)
    {
        const ClassTexts actual = TextsOf(m_window);
        fault = Differences(m_model, actual);
        if (fault.empty())
            fault = Differences(m_model, ShownTexts(m_window));
        if (fault.empty() && std::exchange(m_checkShown, false))
            fault = ShowsTheUndoneCell();
        return fault.empty();
    }

    // Undo makes current a cell it changed (one changed, when it changed any).
    std::string ShowsTheUndoneCell()
    {
        const std::optional<Place> current = CurrentPlace(m_window);
        bool changed = false;
        for (const auto& [place, text] : m_model) {
            if ((*m_before)[place] == text)
                continue;
            changed = true;
            if (place == current)
                return {};
        }
        return changed ? "Undo left the current cell away from the cells it changed\n" : std::string();
    }

    GridWindow& m_window;
    std::mt19937 m_random;
    ClassTexts m_model;
    std::optional<ClassTexts> m_before; // the class before its last change; none: nothing to take back
    std::optional<Place> m_typing;      // the cell whose typing is the last change
    bool m_fresh = true;                // the next character typed replaces the current cell
    bool m_checkShown = false;
    std::string m_log;
};

} // namespace

// Whatever a teacher does in the grid, Ctrl+Z brings back the class as it was before its last
// change, whichever pane or tab that change was made in, and the grid always shows what the
// class holds.
TEST(GridUndo, RandomTeacherSequencesTakeBackTheLastChangeOnly)
{
    constexpr std::uint32_t kSequences = 300;
    constexpr std::uint32_t kSequencesPerWindow = 20;
    constexpr int kSteps = 12;
    std::unique_ptr<GridWindow> window;
    std::unique_ptr<Teacher> teacher;
    for (std::uint32_t seed = 1; seed <= kSequences; ++seed) {
        if (seed % kSequencesPerWindow == 1) {
            teacher.reset();
            window.reset();
            window = std::make_unique<GridWindow>(TwoCategoryClass());
            window->ShowTab(1);
            teacher = std::make_unique<Teacher>(*window);
        }
        teacher->Begin(seed);
        for (int step = 0; step < kSteps; ++step) {
            std::string fault;
            if (!teacher->Step(fault)) {
                ADD_FAILURE() << "seed " << seed << ", step " << step << ", the window's steps:" << teacher->Log()
                              << "\n" << fault;
                return;
            }
        }
    }
}

// After Ctrl+Z the cell is as if just made current: what is typed next replaces it, with or
// without Escape between.
TEST(GridUndo, TypingAfterUndoReplacesTheCellTakenBack)
{
    const struct {
        const char* place;
        bool header;
        int cell;
    } places[] = {
        {"a score", false, 1},
        {"a maximum", true, kColumns + 1},
    };
    for (const auto& place : places) {
        for (const bool escape : {false, true}) {
            SCOPED_TRACE(std::string(place.place) + (escape ? ", Escape" : ""));
            GridWindow window(TwoCategoryClass());
            window.ShowTab(1);
            CGBCellPane& pane = place.header ? window.Header() : window.Body();
            const auto& cells = place.header ? window.Category(1).m_headerCells : window.Category(1).m_cells;
            const CGBCellRecord& record = *cells.Get(std::size_t(place.cell - 1));
            const QString held = record.m_text;
            window.Click(pane, place.cell);
            window.Type(QStringLiteral("88"));
            window.Main().Actions().RefreshAll();
            window.Key(Qt::Key_Z, Qt::ControlModifier);
            ASSERT_EQ(record.m_text, held);
            if (escape)
                window.Key(Qt::Key_Escape);
            window.Type(QStringLiteral("17"));
            window.Key(Qt::Key_Return);
            EXPECT_EQ(record.m_text, "17");
        }
    }
}

// Return after a score moves to the next row; the maximum typed later is the change Undo
// takes back, the score stays. Undo is disabled until there is a change to take back.
TEST(GridUndo, UndoTakesBackTheNewerMaximumAndNotAnOlderScore)
{
    GridWindow window(TwoCategoryClass());
    window.ShowTab(1);
    const CGBCellRecord& score = *window.Score(1, 0, 0);
    const CGBCellRecord& maximum = *window.Category(1).HeaderCell(1, 1);
    const QString held = maximum.m_text;
    EXPECT_FALSE(window.MenuItem({"&Edit"}, ID_EDIT_UNDO)->isEnabled());
    window.Click(window.Body(), 1);
    window.Type(QStringLiteral("5"));
    window.Key(Qt::Key_Return);
    window.Click(window.Header(), kColumns + 2);
    window.Type(QStringLiteral("30"));
    window.Key(Qt::Key_Return);
    EXPECT_TRUE(window.MenuItem({"&Edit"}, ID_EDIT_UNDO)->isEnabled());
    window.Command(ID_EDIT_UNDO);
    EXPECT_EQ(maximum.m_text, held);
    EXPECT_EQ(score.m_text, "5");
    // The maximum's cell is current again.
    EXPECT_EQ(window.Active(), &window.Header());
    EXPECT_EQ(window.Header().CurrentCell(), kColumns + 2);
}

// A name typed, then a score, then a look at another tab: Undo takes back the score, and the
// name stays.
TEST(GridUndo, UndoAfterATabSwitchTakesBackTheLaterScoreAndNotTheName)
{
    GridWindow window(TwoCategoryClass());
    window.ShowTab(1);
    const CGBStudentRecord& student = *window.Doc().m_students[kStudents - 1];
    const CGBCellRecord& score = *window.Score(1, 1, 0);
    const QString held = score.m_text;
    window.Click(window.Names(), kStudents);
    window.Type(QStringLiteral("Evans, Eve"));
    window.Key(Qt::Key_Return);
    window.Click(window.Body(), kColumns + 1);
    window.Type(QStringLiteral("6"));
    window.Key(Qt::Key_Return);
    window.ShowTab(0);
    window.ShowTab(1);
    window.Main().Actions().RefreshAll();
    window.Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(student.GetName(), "Evans, Eve");
    EXPECT_EQ(score.m_text, held);
}

// A maximum taken back changes every percent of its column: the grades are worked out afresh.
TEST(GridUndo, UndoingAMaximumHasTheGradesWorkedOutAfresh)
{
    GridWindow window(TwoCategoryClass());
    window.ShowTab(1);
    const CGBCellRecord& maximum = *window.Category(1).HeaderCell(1, 0);
    const QString held = maximum.m_text;
    window.Click(window.Header(), kColumns + 1);
    window.Type(QStringLiteral("50"));
    // As after a calculation of the grades with the new maximum.
    CGBSubject& subject = *window.Doc().SubjectInFront();
    subject.m_gradesUpToDate = 1;
    window.Command(ID_EDIT_UNDO);
    EXPECT_EQ(maximum.m_text, held);
    EXPECT_EQ(subject.m_gradesUpToDate, 0);
}
