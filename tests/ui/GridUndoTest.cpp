#include "GridWindow.h"
#include "ScriptedDialogs.h"
#include "bench/ClassGenerator.h"
#include "document/CGDoc.h"
#include "document/ClassFileSerializer.h"
#include "graphs/ui/CurvePane.h"
#include "grid/CellBlockText.h"
#include "grid/ui/CGBGradePane.h"
#include "grid/ui/CGBNamePane.h"
#include "grid/ui/ClassViewRegistry.h"
#include "model/CGBAttendanceRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "platform/Archive.h"
#include "records/CGBAttendanceCategory.h"
#include "resources/CommandIds.h"
#include "resources/ContextBarIds.h"
#include "seating/ClassroomModel.h"
#include "shell/CommandActions.h"
#include "support/ClassBuilder.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <tuple>

namespace {

constexpr int kStudents = 5;
constexpr int kCategories = 2;
constexpr int kColumns = 3;
constexpr int kSubjects = 2;

// Five students, two categories of three assignments, scores and maxima as the builder
// makes them.
std::unique_ptr<CGDoc> TwoCategoryClass()
{
    return ClassBuilder().Students(kStudents).Categories(kCategories).Assignments(kColumns).Build();
}

// Two subjects of two categories of three assignments, five students with a month of
// attendance, scores with late, incomplete and check marks; every category shows points,
// and the second subject's last one is left out of the grades. Its seats were laid out on a
// smaller screen than the window's, as on the teacher's other computer.
std::unique_ptr<CGDoc> TwoSubjectClass()
{
    auto doc = ClassGenerator::Generate({.students = kStudents,
        .subjects = kSubjects,
        .categories = kCategories,
        .assignments = kColumns,
        .attendanceMarks = 3});
    for (const auto& subject : doc->m_subjects) {
        for (const auto& category : subject->m_categories)
            category->m_displayMode = DISPLAY_POINTS;
    }
    // Check marks go into a category left out of the grades.
    doc->m_subjects[1]->Category(kCategories)->m_excluded = 1;
    doc->ShowSubject(*doc->m_subjects[0]);
    ClassroomModel(*doc, ClassroomScreen {800, 500, -12, 12}).InitSeats(doc->SubjectInFront());
    doc->SetModified(false, false);
    return doc;
}

// What the class holds as the teacher sees it: a student's name, archive mark and attendance,
// an assignment ID or maximum (header cell), a score and its marks (late L, incomplete I,
// check C) of a category of a subject.
enum class Part { Name, Archived, Attendance, Header, Score, Marks };
using Place = std::tuple<Part, int, int, int>; // part, subject and category (0 for a student), 0-based cell
using ClassState = std::map<Place, QString>;

QString MarksOf(const CGBCellRecord& cell)
{
    return QString(cell.m_late ? QStringLiteral("L") : QString()) + (cell.m_incomplete ? QStringLiteral("I") : QString())
        + (cell.m_checkMark ? QStringLiteral("C") : QString());
}

ClassState StateOf(const CGDoc& doc)
{
    ClassState state;
    for (int row = 0; row < doc.m_studentCount; ++row) {
        const CGBStudentRecord& student = *doc.m_students[std::size_t(row)];
        state[{Part::Name, 0, 0, row}] = student.GetName();
        state[{Part::Archived, 0, 0, row}] = student.m_archived ? QStringLiteral("yes") : QString();
        QString days;
        for (const auto& mark : student.m_attendance)
            days += mark->m_longDate + QLatin1Char('=') + mark->m_code + QLatin1Char(';');
        state[{Part::Attendance, 0, 0, row}] = days;
    }
    for (int s = 0; s < int(doc.m_subjects.size()); ++s) {
        const CGBSubject& subject = *doc.m_subjects[std::size_t(s)];
        for (int k = 1; k <= kCategories; ++k) {
            const CGBCategory& category = *subject.Category(k);
            for (int i = 0; i < 2 * kColumns; ++i) {
                const CGBCellRecord* cell = category.m_headerCells.Get(std::size_t(i));
                state[{Part::Header, s, k, i}] = cell ? cell->m_text.ToString() : QString();
            }
            for (int i = 0; i < doc.m_studentCount * kColumns; ++i) {
                const CGBCellRecord* cell = category.m_cells.Get(std::size_t(i));
                state[{Part::Score, s, k, i}] = cell ? cell->m_text.ToString() : QString();
                state[{Part::Marks, s, k, i}] = cell ? MarksOf(*cell) : QString();
            }
        }
    }
    return state;
}

// The subject and category numbers of the category a pane shows; none for another list.
std::optional<std::pair<int, int>> CategoryOf(const CGDoc& doc, const CGBCellPane& pane)
{
    for (int s = 0; s < kSubjects; ++s) {
        for (int k = 1; k <= kCategories; ++k) {
            if (pane.Category() == doc.m_subjects[std::size_t(s)]->Category(k))
                return std::pair {s, k};
        }
    }
    return std::nullopt;
}

std::optional<Place> CurrentPlace(GridWindow& window)
{
    const CGBCellPane* pane = window.Active();
    if (!pane || pane->CurrentCell() == 0)
        return std::nullopt;
    const int index = pane->CurrentCell() - 1;
    if (pane->Kind() == PANE_KIND_NAME)
        return Place {Part::Name, 0, 0, index};
    const auto category = CategoryOf(window.Doc(), *pane);
    if (!category)
        return std::nullopt;
    if (pane->Kind() == PANE_KIND_ASSIGN)
        return Place {Part::Header, category->first, category->second, index};
    if (pane->Kind() == PANE_KIND_GRADE)
        return Place {Part::Score, category->first, category->second, index};
    return std::nullopt;
}

// What the panes of the window show, cell by cell, read through the panes.
ClassState ShownState(GridWindow& window)
{
    ClassState shown;
    auto& names = static_cast<CGBNamePane&>(window.Names());
    for (int row = 0; row < names.Rows(); ++row) {
        const CGBStudentRecord* student = names.Student(row + 1);
        shown[{Part::Name, 0, 0, row}] = student ? student->GetName() : QString();
    }
    for (CGBCellPane* pane : {&window.Header(), &window.Body()}) {
        const auto category = CategoryOf(window.Doc(), *pane);
        const bool header = pane->Kind() == PANE_KIND_ASSIGN;
        if (!category || (!header && pane->Kind() != PANE_KIND_GRADE))
            continue;
        const auto& grades = static_cast<CGBGradePane&>(*pane);
        const int cells = header ? 2 * pane->Columns() : pane->Rows() * pane->Columns();
        for (int cell = 1; cell <= cells; ++cell) {
            const CGBCellRecord* record = grades.CellRecord(cell);
            shown[{header ? Part::Header : Part::Score, category->first, category->second, cell - 1}]
                = record ? record->m_text.ToString() : QString();
        }
    }
    return shown;
}

// The differences of two states of the class, a line each; empty when they agree on every
// place of `actual` that `expected` names.
std::string Differences(const ClassState& expected, const ClassState& actual)
{
    static const char* const kParts[] = {"name", "archived", "attendance", "header", "score", "marks"};
    std::string lines;
    for (const auto& [place, text] : actual) {
        const auto found = expected.find(place);
        if (found == expected.end() || found->second == text)
            continue;
        const auto& [part, s, k, index] = place;
        lines += std::string(kParts[int(part)]) + " subject " + std::to_string(s) + " category "
            + std::to_string(k) + " cell " + std::to_string(index) + ": expected \""
            + found->second.toStdString() + "\", class \"" + text.toStdString() + "\"\n";
    }
    return lines;
}

// The class as its file keeps it. Writing the file moves the class to its next backup
// letter; the letter is put back, so that reading the class leaves it as it was.
QByteArray ClassFileBytes(CGDoc& doc)
{
    const auto slot = doc.m_file.backupSlot;
    Archive ar;
    ClassFileSerializer(doc, ar, {}).Run();
    doc.m_file.backupSlot = slot;
    return ar.TakeBytes();
}

// What the class file keeps that the program works out for itself, which is no change of the
// class: what a calculation writes (the summaries, the students' averages, the categories'
// totals, whether the class has late marks, the answer it asks for once about categories
// without scores and which of them it excused), the widths of the columns that follow their
// texts or codes and the screen the seating chart was last laid out for.
void LeaveOutWorkedOut(CGDoc& copy)
{
    copy.m_view.seatScreenWidth = 0;
    copy.m_view.seatScreenHeight = 0;
    copy.m_view.seatFontHeight = 0;
    copy.m_hasLateMarks = 0;
    copy.m_excuseEmptyAsked = 0;
    copy.m_excuseEmptyCategories = 0;
    for (const auto& student : copy.m_students)
        student->m_average = 0;
    for (const auto& subject : copy.m_subjects) {
        for (const auto& category : subject->m_categories) {
            category->SetTotalPoints(0);
            category->m_excusedEmpty = 0;
            if (category->m_autoWidth)
                category->m_cellWidth = 0;
        }
        for (const auto& cell : subject->Category(0)->m_cells) {
            if (cell)
                cell->Clear();
        }
    }
    // An attendance month's days are as wide as its widest code.
    for (const auto& month : copy.m_attendanceMonths)
        month->m_cellWidth = 0;
}

// The values the class keeps: its file read into a copy, whose worked-out values are left
// out, and written again. Two of them differ only when a route changed a stored value.
QByteArray KeptValues(CGDoc& doc)
{
    AppState program; // the copy's own: reading a class sets the program's switches
    CGDoc copy(program);
    EXPECT_TRUE(copy.ReadClassFile(ClassFileBytes(doc))) << copy.LastError().toStdString();
    LeaveOutWorkedOut(copy);
    return ClassFileBytes(copy);
}

// Answers every dialog a command opens as a teacher who presses Return, its default button
// clicked (each filled first by `fill`), or Escape.
class AnswerDialogs : public DialogRunner
{
public:
    enum class Key { Return, Escape };

    explicit AnswerDialogs(Key key, std::function<void(QDialog&)> fill = {}, std::function<void()> shown = {})
        : m_key(key)
        , m_fill(std::move(fill))
        , m_onShown(std::move(shown))
    {
        Install(this);
    }
    ~AnswerDialogs() override { Install(nullptr); }
    AnswerDialogs(const AnswerDialogs&) = delete;
    AnswerDialogs& operator=(const AnswerDialogs&) = delete;

    int Run(QDialog& dialog) override
    {
        dialog.ensurePolished();
        if (m_shown++ == 0 && m_onShown)
            m_onShown();
        dialog.setResult(QDialog::Rejected);
        if (m_key == Key::Escape) {
            dialog.reject();
            return dialog.result();
        }
        if (m_fill)
            m_fill(dialog);
        const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
        const auto button = std::find_if(buttons.begin(), buttons.end(), [](QPushButton* b) { return b->isDefault(); });
        if (button != buttons.end())
            (*button)->click();
        else
            dialog.accept();
        return dialog.result();
    }
    int Shown() const { return m_shown; }

private:
    Key m_key;
    std::function<void(QDialog&)> m_fill;
    std::function<void()> m_onShown;
    int m_shown = 0;
};

// Assignment Information's maximum.
std::function<void(QDialog&)> TypeMaximum(const QString& maximum)
{
    return [maximum](QDialog& dialog) {
        if (QLineEdit* edit = dialog.findChild<QLineEdit*>(QStringLiteral("1018")))
            edit->setText(maximum);
    };
}

// The name column's Copy: only the names.
void CopyOnlyNames(QDialog& dialog)
{
    if (QRadioButton* names = dialog.findChild<QRadioButton*>(QStringLiteral("1030")))
        names->setChecked(true);
}

// A teacher at the class window, step by step, beside a plain model of the class: what the
// class holds and keeps, the class before the grid's last change while that change is the
// class's last one, and whether the next character typed replaces the current cell or goes
// on with the typing of it.
//
// The grid's own routes (typing, Paste, Delete, and Clear, Cut and Fill Selection over a
// block) each begin a change, which Undo takes back; Copy, and a Cut of nothing, change
// nothing. Every other route that writes the
// class is a step too: the pop-up marks, Assignment Information's maximum, a curve and its
// restore, a sort, Add and Delete Student, archive and restore, an attendance code, the
// seating chart and every other view of the class, and the dialogs of the grid closed as
// they opened or cancelled. Whether such a step changed the class is read from the values
// the class keeps after each of its actions: only a change ends the grid's last change. The
// moves between them are steps as well: cells, tabs, the second subject, Undo.
class Teacher
{
public:
    explicit Teacher(GridWindow& window)
        : m_window(window)
        , m_model(StateOf(window.Doc()))
        , m_kept(KeptValues(window.Doc()))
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
        const std::size_t logged = m_log.size();
        m_fault.clear();
        m_quietStep = false;
        (this->*PickStep())();
        m_kept = KeptValues(Doc());
        if (m_quietStep && m_before)
            m_quiet += m_log.substr(logged);
        if (CurrentPlace(m_window) != before)
            m_fresh = true;
        return Check(fault);
    }

    const std::string& Log() const { return m_log; }

private:
    using Action = void (Teacher::*)();

    // The steps, each as often as its weight says.
    Action PickStep()
    {
        static constexpr struct {
            int weight;
            Action take;
        } kSteps[] = {
            {18, &Teacher::ClickCell},
            {16, &Teacher::TypeText},
            {5, &Teacher::Return},
            {3, &Teacher::Tab},
            {2, &Teacher::Escape},
            {12, &Teacher::Undo},
            {4, &Teacher::Paste},
            {3, &Teacher::Delete},
            {5, &Teacher::Block},
            {3, &Teacher::SwitchTab},
            {2, &Teacher::SwitchSubject},
            {4, &Teacher::Mark},
            {2, &Teacher::Maximum},
            {2, &Teacher::Curve},
            {2, &Teacher::Sort},
            {2, &Teacher::AddStudent},
            {2, &Teacher::DeleteStudent},
            {4, &Teacher::Archive},
            {2, &Teacher::Attendance},
            {3, &Teacher::SeatingChart},
            {3, &Teacher::View},
            {5, &Teacher::Dialog},
        };
        int total = 0;
        for (const auto& step : kSteps)
            total += step.weight;
        int pick = Pick(total);
        const auto* step = std::begin(kSteps);
        for (; pick >= step->weight; ++step)
            pick -= step->weight;
        return step->take;
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    void Note(const std::string& step) { m_log += step + "; "; }

    CGDoc& Doc() { return m_window.Doc(); }
    int Students() { return Doc().m_studentCount; }
    bool Archived(int row) { return row >= 0 && row < Students() && Doc().m_students[std::size_t(row)]->m_archived; }

    // The row of a place, -1 for none (a header cell).
    static int RowOf(const Place& place)
    {
        const auto& [part, s, k, index] = place;
        if (part == Part::Header)
            return -1;
        return part == Part::Score || part == Part::Marks ? index / kColumns : index;
    }

    // What the class holds and keeps, and the cells a change was made at.
    struct Snapshot {
        ClassState state;
        QByteArray kept;
        std::vector<Place> cells;
    };

    // The grid begins a change at the cells: the class before it is what Undo brings back. A
    // grid command ends the change before it even when it changes nothing.
    void BeginChange(std::vector<Place> cells)
    {
        m_before = Snapshot {m_model, m_kept, std::move(cells)};
        m_typing.reset();
        m_quiet.clear();
    }

    // Runs an action of a route other than the grid's; when it changed a value the class
    // keeps, that change is the class's last one, and Undo has nothing to take back.
    void Watch(const std::function<void()>& action)
    {
        action();
        QByteArray kept = KeptValues(Doc());
        m_quietStep = kept == m_kept;
        if (m_quietStep)
            return;
        m_kept = std::move(kept);
        m_before.reset();
        m_typing.reset();
    }

    // An action of another route whose result the model reads from the class (a curve, a
    // sort, a roster or attendance command, a view, a dialog).
    void WatchAndRead(const std::function<void()>& action)
    {
        Watch(action);
        m_model = StateOf(Doc());
    }

    // The grid wrote a change of its own over a block of cells: what it wrote is read from the
    // class, but no copy makes a student archived or not, and an archived student's row takes
    // nothing.
    void GridWroteBlock(std::vector<Place> cells)
    {
        BeginChange(std::move(cells));
        ClassState written = StateOf(Doc());
        for (auto& [place, text] : written) {
            const int row = RowOf(place);
            const bool archived = row >= 0 && !m_model[{Part::Archived, 0, 0, row}].isEmpty();
            if (std::get<0>(place) == Part::Archived || archived)
                text = m_model[place];
        }
        m_model = std::move(written);
    }

    // ---- moves

    void ClickCell()
    {
        const int k = 1 + Pick(kCategories);
        const int part = Pick(3);
        CGBCellPane* pane = nullptr;
        if (part == 0) {
            pane = &m_window.Names();
        } else {
            const auto shown = CategoryOf(Doc(), m_window.Body());
            if (!shown || shown->second != k)
                SwitchTo(k);
            pane = part == 1 ? &m_window.Header() : &m_window.Body();
        }
        const int cells = part == 1 ? 2 * kColumns : pane->Rows() * pane->Columns();
        if (cells == 0)
            return;
        int cell = 1 + Pick(cells);
        // A click on the current cell itself only keeps it current.
        if (pane == m_window.Active() && cell == pane->CurrentCell())
            cell = cell % cells + 1;
        Note("click " + std::to_string(part) + "/" + std::to_string(k) + "/" + std::to_string(cell));
        m_window.Click(*pane, cell);
    }

    void Key(Qt::Key key, const char* name)
    {
        Note(name);
        m_window.Key(key);
    }
    void Return() { Key(Qt::Key_Return, "Return"); }
    void Tab() { Key(Qt::Key_Tab, "Tab"); }
    void Escape() { Key(Qt::Key_Escape, "Escape"); }

    void SwitchTo(int tab)
    {
        Note("tab " + std::to_string(tab));
        m_window.ShowTab(tab);
    }

    void SwitchTab() { SwitchTo(Pick(kCategories + 1)); }

    void SwitchSubject()
    {
        const int subject = Pick(kSubjects);
        Note("subject " + std::to_string(subject));
        m_window.Frame().SubjectTabs()->setCurrentIndex(subject);
        QApplication::processEvents();
    }

    // ---- the grid's own routes

    // What may be typed into a place: letters and digits into names and IDs, digits into
    // maxima, digits and the scale's letters into scores.
    static QString Characters(const Place& place)
    {
        const auto& [part, s, k, index] = place;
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
        const auto& [part, s, k, index] = *place;
        Note("type " + typed.toStdString() + " at " + std::to_string(int(part)) + "/" + std::to_string(s) + "/"
            + std::to_string(k) + "/" + std::to_string(index));
        m_window.Type(typed);
        // An archived student's row takes nothing.
        if (Archived(RowOf(*place)))
            return;
        if (m_fresh || m_typing != place) {
            BeginChange({*place});
            m_typing = place;
        }
        if (part == Part::Score) {
            QString& marks = m_model[{Part::Marks, s, k, index}];
            // Typing takes off the late and check marks; a score typed afresh all its marks.
            marks.remove(QLatin1Char('L')).remove(QLatin1Char('C'));
            if (m_fresh)
                marks.clear();
        }
        if (m_fresh)
            text.clear();
        text += typed;
        m_fresh = false;
    }

    // Paste of a text of one cell, or of what the last Copy or Cut left.
    void Paste()
    {
        const std::optional<Place> place = CurrentPlace(m_window);
        if (Pick(2) == 0) {
            Note("paste the clipboard");
            m_window.Command(ID_EDIT_PASTE);
            if (place && m_window.Active())
                GridWroteBlock(PastedCells(*place, m_window.Active()->Columns()));
            return;
        }
        const Part part = place ? std::get<0>(*place) : Part::Score;
        const QString text = part == Part::Name ? QStringLiteral("Pat, Lee")
            : part == Part::Header            ? (std::get<3>(*place) < kColumns ? QStringLiteral("Q7") : QStringLiteral("40"))
                                              : QStringLiteral("12");
        Note("paste " + text.toStdString());
        QApplication::clipboard()->setText(text + QStringLiteral("\t\r"));
        m_window.Command(ID_EDIT_PASTE);
        if (!place)
            return;
        BeginChange({*place});
        if (Archived(RowOf(*place)))
            return;
        m_model[*place] = text;
        if (part == Part::Score)
            m_model[{Part::Marks, std::get<1>(*place), std::get<2>(*place), std::get<3>(*place)}].clear();
    }

    void Delete()
    {
        const std::optional<Place> place = CurrentPlace(m_window);
        const CGBCellPane& target = m_window.Active() ? *m_window.Active() : m_window.Body();
        Note("Delete");
        m_window.Key(Qt::Key_Delete);
        // An archived student's row keeps what it holds, and the summary and its header
        // (a pane of no kind) take no key: the change before stays.
        const std::uint32_t kind = target.Kind();
        if ((place && Archived(RowOf(*place))) || kind == 0 || kind == PANE_KIND_SUMMARY_W || kind == PANE_KIND_SUMMARY_T)
            return;
        if (!place) {
            BeginChange({});
            return;
        }
        BeginChange({*place});
        m_model[*place].clear();
        if (std::get<0>(*place) == Part::Score)
            m_model[{Part::Marks, std::get<1>(*place), std::get<2>(*place), std::get<3>(*place)}].clear();
    }

    // A block of the current cell's pane, from the current cell to another one clicked with
    // Shift, then Clear, Cut, Fill Selection or Copy over it. The name column's Copy asks
    // what to copy: only the names, or Cancel, which leaves everything as it was.
    void Block()
    {
        const std::optional<Place> place = CurrentPlace(m_window);
        CGBCellPane* pane = m_window.Active();
        if (!place || !pane)
            return;
        const int columns = pane->Columns();
        const int cells = std::get<0>(*place) == Part::Header ? 2 * columns : pane->Rows() * columns;
        int cell = 1 + Pick(cells);
        // A block begins outside the current cell.
        if (cell == pane->CurrentCell())
            cell = cell % cells + 1;
        static constexpr struct {
            const char* name;
            int id;
        } kCommands[] = {{"Clear", ID_EDIT_CLEAR_SELECTION}, {"Cut", ID_EDIT_CUT},
            {"Fill Selection", ID_EDIT_FILL_SELECTION}, {"Copy", ID_EDIT_COPY}};
        const auto& command = kCommands[Pick(4)];
        const bool names = pane->Kind() == PANE_KIND_NAME;
        const bool asks = names && (command.id == ID_EDIT_CUT || command.id == ID_EDIT_COPY);
        const bool cancel = asks && Pick(4) == 0;
        Note("block to " + std::to_string(cell) + ", " + command.name + (cancel ? " cancelled" : ""));
        m_window.Click(*pane, cell, Qt::ShiftModifier);
        {
            const auto key = cancel ? AnswerDialogs::Key::Escape : AnswerDialogs::Key::Return;
            AnswerDialogs dialogs(key, CopyOnlyNames);
            m_window.Command(command.id);
        }
        if (cancel)
            return;
        // Copy, and a Cut of cells that held nothing, change nothing: the grid's last change
        // stays the one Undo takes back, and the next character typed begins a change.
        if (command.id == ID_EDIT_COPY
            || (command.id == ID_EDIT_CUT && StateOf(Doc()) == m_model && KeptValues(Doc()) == m_kept)) {
            m_typing.reset();
            return;
        }
        GridWroteBlock(Rectangle(*place, columns, std::get<3>(*place), cell - 1));
    }

    // The places of the rectangle of cells from one index to another, in a part shown in
    // rows of `columns`.
    static std::vector<Place> Rectangle(const Place& part, int columns, int from, int to)
    {
        const auto& [kind, s, k, index] = part;
        const int left = std::min(from % columns, to % columns);
        const int right = std::max(from % columns, to % columns);
        std::vector<Place> places;
        for (int row = std::min(from, to) / columns; row <= std::max(from, to) / columns; ++row) {
            for (int column = left; column <= right; ++column)
                places.push_back({kind, s, k, row * columns + column});
        }
        return places;
    }

    // The cells a Paste at a place writes: the block the clipboard holds, as far as the
    // pane's columns reach.
    static std::vector<Place> PastedCells(const Place& at, int columns)
    {
        const std::optional<CellBlockText> block = CellBlockText::Parse(QApplication::clipboard()->text());
        if (!block || block->Columns() == 0)
            return {at};
        const int from = std::get<3>(at);
        const int lastColumn = std::min(from % columns + block->Columns(), columns) - 1;
        return Rectangle(at, columns, from, (from / columns + block->Rows() - 1) * columns + lastColumn);
    }

    void Undo()
    {
        Note("Ctrl+Z");
        // The program brings its commands up to date when it is next idle.
        m_window.Main().Actions().RefreshAll();
        QAction* undo = m_window.MenuItem({"&Edit"}, ID_EDIT_UNDO);
        const bool enabled = undo && undo->isEnabled();
        m_window.Key(Qt::Key_Z, Qt::ControlModifier);
        ClassState state = StateOf(Doc());
        QByteArray kept = KeptValues(Doc());
        if (!m_before) {
            if (enabled)
                m_fault = "Edit > Undo was enabled with no change of the grid's to take back\n";
            else if (kept != m_kept)
                m_fault = "Ctrl+Z changed the class with Edit > Undo disabled:\n"
                    + Differences(m_model, state);
            return;
        }
        if (state != m_before->state || kept != m_before->kept) {
            const std::string cells = Differences(m_before->state, state);
            const std::string since = m_quiet.empty() ? "" : ", after steps that changed nothing: ";
            m_fault = std::string(enabled ? "Undo" : "Undo, disabled,") + " did not take back the grid's last change"
                + since + m_quiet + "\n"
                + (cells.empty() ? std::string("a value the class keeps differs\n") : cells);
            return;
        }
        // Undo disabled had nothing to take back from an empty change.
        if (!enabled)
            return;
        // A second Undo brings the change back.
        m_before->state = std::exchange(m_model, std::move(state));
        m_before->kept = std::exchange(m_kept, std::move(kept));
        m_typing.reset();
        m_fresh = true;
        m_checkShown = true;
    }

    // ---- the other routes

    // A mark of the cell pop-up on the current score: on when it is off, off when it is on.
    void Mark()
    {
        const std::optional<Place> place = CurrentPlace(m_window);
        if (!place || std::get<0>(*place) != Part::Score)
            return;
        const struct {
            QChar letter;
            int on;
            int off;
        } kMarks[] = {{QLatin1Char('L'), ID_MARK_LATE, ID_REMOVE_LATE_MARK},
            {QLatin1Char('I'), ID_MARK_INCOMPLETE, ID_REMOVE_INCOMPLETE_MARK},
            {QLatin1Char('C'), ID_CHECK_MARK, ID_REMOVE_CHECK_MARK}};
        const auto& [part, s, k, index] = *place;
        // Only a category left out of the grades takes check marks.
        const auto& mark = kMarks[Pick(Doc().m_subjects[std::size_t(s)]->Category(k)->m_excluded ? 3 : 2)];
        QString& marks = m_model[{Part::Marks, s, k, index}];
        const bool on = !marks.contains(mark.letter);
        Note(std::string("mark ") + char(mark.letter.unicode()) + (on ? " on" : " off"));
        Watch([&] { m_window.Command(on ? mark.on : mark.off); });
        if (Archived(RowOf(*place)))
            return;
        if (!on) {
            marks.remove(mark.letter);
            return;
        }
        if (mark.letter == QLatin1Char('I'))
            marks.remove(QLatin1Char('L'));
        if (mark.letter == QLatin1Char('C'))
            m_model[*place] = QString(QChar(CGBCellRecord::kCheckMarkChar));
        marks += mark.letter;
        std::sort(marks.begin(), marks.end(), [](QChar a, QChar b) {
            return QStringLiteral("LIC").indexOf(a) < QStringLiteral("LIC").indexOf(b);
        });
    }

    // Assignment Information on the current cell's column, Close with a new maximum.
    void Maximum()
    {
        const std::optional<Place> place = CurrentPlace(m_window);
        if (!place || std::get<0>(*place) == Part::Name)
            return;
        const auto& [part, s, k, index] = *place;
        const QString held = m_model[{Part::Header, s, k, kColumns + index % kColumns}];
        QString maximum = QString::number(20 + 5 * Pick(5));
        if (maximum == held)
            maximum = QStringLiteral("45");
        Note("maximum " + maximum.toStdString());
        Watch([&] {
            AnswerDialogs dialogs(AnswerDialogs::Key::Return, TypeMaximum(maximum));
            m_window.Command(ID_ASSIGNMENT_INFO);
            if (dialogs.Shown() == 0)
                m_fault = "Assignment Information did not open\n";
        });
        if (m_fault.empty())
            m_model[{Part::Header, s, k, kColumns + index % kColumns}] = maximum;
    }

    // Curve Assignment on the current cell's column: a factor applied, at times restored, Done.
    // Each of them is a change of its own.
    void Curve()
    {
        const std::optional<Place> place = CurrentPlace(m_window);
        if (!place || std::get<0>(*place) == Part::Name)
            return;
        const bool restore = Pick(3) == 0;
        Note(restore ? "curve and restore" : "curve");
        WatchAndRead([this] { m_window.Command(ID_GRADING_CURVE_ASSIGNMENT); });
        auto* pane = dynamic_cast<CurvePane*>(m_window.Frame().View(VIEW_OTHER));
        if (!pane || m_window.Frame().CurrentView() != VIEW_OTHER)
            return;
        pane->FactorEdit()->setText(QStringLiteral(".8"));
        WatchAndRead([this] { m_window.Command(IDC_CURVE_APPLY); });
        if (restore)
            WatchAndRead([this] { m_window.Command(IDC_RESTORE_ASSIGNMENT); });
        WatchAndRead([this] { m_window.Command(IDC_CURVE_DONE); });
    }

    void Sort()
    {
        const bool byName = Pick(2) == 0;
        Note(byName ? "sort by name" : "sort by ID");
        WatchAndRead([&] { m_window.Command(byName ? ID_CLASS_SORT_BY_NAME_ALL : ID_CLASS_SORT_BY_ID_ALL); });
    }

    // Add Students, at times cancelled.
    void AddStudent()
    {
        if (Students() >= kStudents + 2)
            return;
        const bool cancel = Pick(3) == 0;
        Note(cancel ? "add student cancelled" : "add student");
        WatchAndRead([&] {
            AnswerDialogs dialogs(cancel ? AnswerDialogs::Key::Escape : AnswerDialogs::Key::Return);
            m_window.Command(ID_CLASS_ADD_STUDENTS);
        });
    }

    // Delete Student on the current row, at times cancelled.
    void DeleteStudent()
    {
        if (Students() <= kStudents - 2 || !CurrentPlace(m_window))
            return;
        const bool cancel = Pick(3) == 0;
        Note(cancel ? "delete student cancelled" : "delete student");
        WatchAndRead([&] {
            if (cancel) {
                AnswerDialogs dialogs(AnswerDialogs::Key::Escape);
                m_window.Command(ID_CLASS_DELETE_STUDENT);
                return;
            }
            // The student goes; the web information is kept.
            AnswerDialogs dialogs(AnswerDialogs::Key::Return, {},
                [this] { m_window.Env().prompt().QueueAnswer(Prompt::Answer::No); });
            m_window.Command(ID_CLASS_DELETE_STUDENT);
        });
    }

    // Archive Selected Student or Restore Archive on the current row.
    void Archive()
    {
        const std::optional<Place> place = CurrentPlace(m_window);
        const int row = place ? RowOf(*place) : -1;
        if (row < 0)
            return;
        const bool archive = !Archived(row);
        Note(archive ? "archive" : "restore archive");
        Watch([&] { m_window.Command(archive ? ID_CLASS_ARCHIVE_STUDENT : ID_CLASS_RESTORE_ARCHIVE); });
        QString& name = m_model[{Part::Name, 0, 0, row}];
        if (archive)
            name.prepend(QLatin1Char('@'));
        else if (name.startsWith(QLatin1Char('@')))
            name.remove(0, 1);
        m_model[{Part::Archived, 0, 0, row}] = archive ? QStringLiteral("yes") : QString();
    }

    // The attendance month in front, a code given to a day of a student, then a category.
    void Attendance()
    {
        Note("attendance");
        WatchAndRead([this] { m_window.Command(ID_ATTENDANCE_MONTH_FIRST + 1); });
        CGBCellPane& month = m_window.Body();
        if (month.Kind() == PANE_KIND_ATTEND && month.Rows() * month.Columns() > 0) {
            m_window.Click(month, 1 + Pick(month.Rows() * month.Columns()));
            WatchAndRead([this] { m_window.Command(ID_ATTENDANCE_CODE_FIRST + Pick(3)); });
        }
        SwitchTo(1 + Pick(kCategories));
    }

    // A view of the class shown by its command, or by its tab when it has none, every
    // dialog on the way answered with Return; then a category of the grid again.
    void Show(const ClassView& view)
    {
        Note("view " + (view.tab.isEmpty() ? std::to_string(view.command) : view.tab.toStdString()));
        WatchAndRead([&] {
            AnswerDialogs dialogs(AnswerDialogs::Key::Return);
            if (view.command != 0)
                m_window.Command(view.command);
            else
                m_window.Frame().ShowClassView(view);
        });
        WatchAndRead([this] { SwitchTo(1 + Pick(kCategories)); });
    }

    void SeatingChart() { Show(*ClassViewRegistry::Installed().ForCommand(ID_CLASS_SEATING_CHART)); }

    // A report, graph or tool of the class's views (the grid's views are its tabs).
    void View()
    {
        std::vector<const ClassView*> views;
        for (const ClassView& view : ClassViewRegistry::Installed().Views()) {
            if (!view.makePanes && view.Built() && view.OfferedTo(Doc()))
                views.push_back(&view);
        }
        Show(*views[std::size_t(Pick(int(views.size())))]);
    }

    // A dialog of the grid's bar, closed as it opened or cancelled.
    void Dialog()
    {
        static constexpr struct {
            const char* name;
            int id;
        } kDialogs[] = {{"Student Information", ID_STUDENT_INFO},
            {"Assignment Information", ID_ASSIGNMENT_INFO}, {"What If?", IDC_WHAT_IF},
            {"Color Grades", ID_GRADING_COLOR_CODE_GRADES}};
        const auto& dialog = kDialogs[Pick(4)];
        const bool cancel = Pick(2) == 0;
        Note(std::string(dialog.name) + (cancel ? " cancelled" : " closed"));
        WatchAndRead([&] {
            AnswerDialogs dialogs(cancel ? AnswerDialogs::Key::Escape : AnswerDialogs::Key::Return);
            m_window.Command(dialog.id);
        });
        // On the summary the grid bar's second button shows the class statistics: the grid
        // comes back.
        if (m_window.Frame().CurrentView() != VIEW_GRID)
            WatchAndRead([this] { SwitchTo(1 + Pick(kCategories)); });
    }

    // ---- checks

    bool Check(std::string& fault)
    {
        fault = m_fault;
        const ClassState actual = StateOf(Doc());
        if (fault.empty())
            fault = Differences(m_model, actual);
        if (fault.empty() && actual.size() != m_model.size())
            fault = "the class has " + std::to_string(actual.size()) + " places, the model "
                + std::to_string(m_model.size()) + "\n";
        if (fault.empty())
            fault = ArchiveMarksOnArchivedStudentsOnly();
        if (fault.empty())
            fault = Differences(m_model, ShownState(m_window));
        if (fault.empty() && std::exchange(m_checkShown, false))
            fault = ShowsTheUndoneCell();
        return fault.empty();
    }

    // A name begins with the archive mark only while its student is archived.
    std::string ArchiveMarksOnArchivedStudentsOnly()
    {
        for (int row = 0; row < Students(); ++row) {
            const CGBStudentRecord& student = *Doc().m_students[std::size_t(row)];
            if (!student.m_archived && student.GetName().startsWith(QLatin1Char('@')))
                return "student " + std::to_string(row) + ", not archived, is named \""
                    + student.GetName().toStdString() + "\" with the archive mark\n";
        }
        return {};
    }

    // Undo makes current a cell it changed (its text or its marks), or one the change was made
    // at (one of them, when it changed any).
    std::string ShowsTheUndoneCell()
    {
        const std::optional<Place> current = CurrentPlace(m_window);
        const std::vector<Place>& cells = m_before->cells;
        if (current && std::find(cells.begin(), cells.end(), *current) != cells.end())
            return {};
        bool changed = false;
        for (const auto& [place, text] : m_model) {
            auto [part, s, k, index] = place;
            if (m_before->state[place] == text || part == Part::Archived || part == Part::Attendance)
                continue;
            changed = true;
            if (Place {part == Part::Marks ? Part::Score : part, s, k, index} == current)
                return {};
        }
        return changed ? "Undo left the current cell away from the cells it changed\n" : std::string();
    }

    GridWindow& m_window;
    std::mt19937 m_random;
    ClassState m_model;
    QByteArray m_kept;                // the values the class keeps after the last step
    std::optional<Snapshot> m_before; // the class before the grid's last change while it is the last one
    std::optional<Place> m_typing;    // the cell whose typing is the grid's last change
    bool m_fresh = true;              // the next character typed replaces the current cell
    bool m_checkShown = false;
    bool m_quietStep = false; // the step took another route and changed nothing
    std::string m_quiet;      // such steps since the grid's last change, which Undo still takes back
    std::string m_fault;
    std::string m_log;
};

// The seeds a run takes: MARKLOW_UNDO_SEEDS="first-last" (or a count from 1), a few by default.
std::pair<std::uint32_t, std::uint32_t> SeedRange()
{
    const QString range = qEnvironmentVariable("MARKLOW_UNDO_SEEDS");
    const QStringList ends = range.split(QLatin1Char('-'));
    bool firstOk = false;
    bool lastOk = false;
    const std::uint32_t first = ends.value(0).toUInt(&firstOk);
    const std::uint32_t last = ends.value(ends.size() - 1).toUInt(&lastOk);
    if (!firstOk || !lastOk || first == 0)
        return {1, 100};
    return ends.size() == 1 ? std::pair {1U, first} : std::pair {first, std::max(first, last)};
}

// The sequences of the seeds, one after another in the teacher's window, until a fault.
void TakeSequences(Teacher& teacher, std::uint32_t first, std::uint32_t last)
{
    constexpr int kSteps = 16;
    for (std::uint32_t seed = first; seed <= last; ++seed) {
        teacher.Begin(seed);
        for (int step = 0; step < kSteps; ++step) {
            std::string fault;
            if (!teacher.Step(fault)) {
                ADD_FAILURE() << "seed " << seed << ", step " << step
                              << ", the window's steps:" << teacher.Log() << "\n"
                              << fault;
                return;
            }
        }
    }
}

} // namespace

// Whatever a teacher does in the class window, Ctrl+Z brings back the class as it was before
// its last change when the grid made that change, whichever subject, pane or tab it was made
// in, and whatever else the teacher did since that changed nothing; after a change another
// route made, Edit > Undo is disabled and Ctrl+Z changes nothing. The grid always shows what
// the class holds, and only an archived student's name carries the archive mark. Each window
// of twenty sequences holds a class of its own: a fault ends the window, and the next goes on.
TEST(GridUndo, RandomTeacherSequencesTakeBackTheLastChangeOnly)
{
    constexpr std::uint32_t kSequencesPerWindow = 20;
    const auto [first, last] = SeedRange();
    for (std::uint32_t start = first; start <= last; start += kSequencesPerWindow) {
        GridWindow window(TwoSubjectClass());
        window.ShowTab(1);
        Teacher teacher(window);
        TakeSequences(teacher, start, std::min(last, start + kSequencesPerWindow - 1));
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

// The texts of the Summary of the subject in front: the grades as the calculation wrote them.
QStringList SummaryTexts(GridWindow& window)
{
    QStringList texts;
    for (const auto& cell : window.Category(0).m_cells)
        texts << (cell ? cell->m_text.ToString() : QString());
    return texts;
}

// A maximum taken back changes every percent of its column: grades calculated with the new
// maximum are worked out afresh at once.
TEST(GridUndo, UndoingAMaximumHasTheGradesWorkedOutAfresh)
{
    GridWindow window(TwoCategoryClass());
    window.Doc().CalculateGrades(false);
    const QStringList before = SummaryTexts(window);
    window.ShowTab(1);
    window.Click(window.Header(), kColumns + 1);
    window.Type(QStringLiteral("50"));
    window.Key(Qt::Key_Return);
    window.Doc().CalculateGrades(false);
    ASSERT_NE(SummaryTexts(window), before);
    window.Command(ID_EDIT_UNDO);
    EXPECT_EQ(SummaryTexts(window), before);
}

namespace {

// Ctrl+Z as the teacher presses it, the commands brought up to date first as when the program
// is idle; whether Edit > Undo was enabled.
bool PressCtrlZ(GridWindow& window)
{
    window.Main().Actions().RefreshAll();
    const bool enabled = window.MenuItem({"&Edit"}, ID_EDIT_UNDO)->isEnabled();
    window.Key(Qt::Key_Z, Qt::ControlModifier);
    return enabled;
}

// A score typed as the teacher types it: a click on the cell, the text, Return.
void TypeScoreAt(GridWindow& window, int cell, const QString& text)
{
    window.Click(window.Body(), cell);
    window.Type(text);
    window.Key(Qt::Key_Return);
}

} // namespace

// A mark of the cell pop-up after a typed score is the class's latest change, whether on that
// cell or on another student's: Edit > Undo is disabled, and Ctrl+Z takes back neither the
// mark nor the score.
TEST(GridUndo, AMarkAfterAScoreLeavesNothingToTakeBack)
{
    const struct {
        const char* what;
        int id;
        int cell;
        std::uint8_t CGBCellRecord::*mark;
    } cases[] = {
        {"late, the same cell", ID_MARK_LATE, 1, &CGBCellRecord::m_late},
        {"late, another student's cell", ID_MARK_LATE, kColumns + 2, &CGBCellRecord::m_late},
        {"incomplete, the same cell", ID_MARK_INCOMPLETE, 1, &CGBCellRecord::m_incomplete},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GridWindow window(TwoCategoryClass());
        window.ShowTab(1);
        const CGBCellRecord& score = *window.Score(1, 0, 0);
        const CGBCellRecord& marked = *window.Category(1).m_cells.Get(std::size_t(c.cell - 1));
        TypeScoreAt(window, 1, QStringLiteral("5"));
        window.Click(window.Body(), c.cell);
        window.Command(c.id);
        ASSERT_EQ(marked.*c.mark, 1);
        EXPECT_FALSE(PressCtrlZ(window));
        EXPECT_EQ(score.m_text, "5");
        EXPECT_EQ(marked.*c.mark, 1);
    }
}

// A maximum changed in Assignment Information after a typed score is the class's latest
// change: Ctrl+Z takes back neither the maximum nor the score.
TEST(GridUndo, AMaximumChangedInItsDialogLeavesNothingToTakeBack)
{
    GridWindow window(TwoCategoryClass());
    window.ShowTab(1);
    const CGBCellRecord& score = *window.Score(1, 1, 2);
    const CGBCellRecord& maximum = *window.Category(1).HeaderCell(1, 2);
    TypeScoreAt(window, kColumns + 3, QStringLiteral("4"));
    window.Click(window.Body(), kColumns + 3);
    {
        ScriptedDialogs dialogs;
        dialogs.Answer([](QDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("1018"))->setText(QStringLiteral("25"));
            d->findChild<QPushButton*>(QStringLiteral("1"))->click();
        });
        window.Command(ID_ASSIGNMENT_INFO);
    }
    ASSERT_EQ(maximum.m_text, "25");
    EXPECT_FALSE(PressCtrlZ(window));
    EXPECT_EQ(score.m_text, "4");
    EXPECT_EQ(maximum.m_text, "25");
}

// A curve after a typed score is the class's latest change, and so is its restore, which puts
// the scores back as they were: Edit > Undo is disabled, and Ctrl+Z changes nothing, the
// current cell included.
TEST(GridUndo, ACurveLeavesNothingToTakeBack)
{
    for (const bool restore : {false, true}) {
        SCOPED_TRACE(restore ? "curve and restore" : "curve");
        GridWindow window(TwoCategoryClass());
        window.ShowTab(1);
        // In the number format the curving tool writes, which its restore writes back.
        TypeScoreAt(window, 1, QStringLiteral("5.0"));
        window.Key(Qt::Key_Up);
        window.Command(ID_GRADING_CURVE_ASSIGNMENT);
        auto* curve = dynamic_cast<CurvePane*>(window.Frame().View(VIEW_OTHER));
        ASSERT_NE(curve, nullptr);
        curve->FactorEdit()->setText(QStringLiteral(".8"));
        window.Command(IDC_CURVE_APPLY);
        if (restore)
            window.Command(IDC_RESTORE_ASSIGNMENT);
        window.Command(IDC_CURVE_DONE);
        window.ShowTab(1);
        window.Click(window.Body(), 2 * kColumns + 2);
        const ClassState curved = StateOf(window.Doc());
        ASSERT_EQ(window.Score(1, 0, 0)->m_text == "5.0", restore);
        EXPECT_FALSE(PressCtrlZ(window));
        EXPECT_EQ(StateOf(window.Doc()), curved);
        EXPECT_EQ(window.Active(), &window.Body());
        EXPECT_EQ(window.Body().CurrentCell(), 2 * kColumns + 2);
    }
}

// With the lowest score of a category dropped, Undo of a score the grades were calculated
// with moves the strike back at once to the score they drop again.
TEST(GridUndo, UndoMovesTheDropMarksWithTheGrades)
{
    ClassBuilder builder;
    builder.Students(2).Categories(1).Assignments(3).NoScores();
    const QStringList scores = {"9", "5", "8"};
    for (int column = 0; column < 3; ++column) {
        builder.Maximum(1, column, QStringLiteral("10"));
        builder.Score(1, 0, column, scores[column]);
        builder.Score(1, 1, column, QStringLiteral("7"));
    }
    auto doc = builder.Build();
    doc->SubjectInFront()->Category(1)->m_dropLowest = 1;
    doc->SubjectInFront()->Category(1)->m_dropCount = 1;
    doc->CalculateGrades(false);
    GridWindow window(std::move(doc));
    window.ShowTab(1);
    const auto dropped = [&window] {
        QString marks;
        for (int column = 0; column < 3; ++column)
            marks += window.Score(1, 0, column)->m_dropped ? QLatin1Char('x') : QLatin1Char('-');
        return marks;
    };
    ASSERT_EQ(dropped(), "-x-");
    TypeScoreAt(window, 1, QStringLiteral("2"));
    window.Command(ID_CALCULATE_GRADES);
    ASSERT_EQ(dropped(), "x--");
    ASSERT_TRUE(PressCtrlZ(window));
    EXPECT_EQ(window.Score(1, 0, 0)->m_text, "9");
    EXPECT_EQ(dropped(), "-x-");
}
