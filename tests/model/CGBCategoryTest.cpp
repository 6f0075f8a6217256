/*
 * Checks a category's grid of score cells together with the header cells and assignment records
 * that belong to its columns. Most tests start from a labelled grid of 4 rows and 5 columns,
 * change it through the category, and compare it with a plain model of the expected labels. The
 * labels show where each cell ended up, so a shift in one list but not in the others is noticed.
 * Further tests cover column widths, the stored bytes, blank copies and the text form of a row.
 */
#include "model/CGBCategory.h"

#include "document/CGDoc.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"
#include "model/TransferText.h"
#include "support/ClassBuilder.h"
#include "support/RecordBytes.h"
#include "support/RecordingWindow.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

namespace {

// A negative b leaves the second part out: Label("id", 4) gives "id4" and Label("r", 1, 2) gives
// "r1c2". Each cell's label is thus unique within the grid.
QString Label(const char* prefix, int a, int b = -1)
{
    return QString::fromLatin1(prefix) + QString::number(a) + (b < 0 ? QString() : QLatin1Char('c') + QString::number(b));
}

// What a category should hold, column by column: the labels its cells were given, and ""
// for cells that an edit added.
struct Expected {
    // Indexed as cells[row][column]; each row must be as long as the four lists below, since
    // ExpectMatches takes the column count from ids.
    std::vector<std::vector<QString>> cells; // rows of columns
    std::vector<QString> ids, maxima, descriptions, secondRow;
};

enum class Edit { InsertRows, DeleteRows, InsertColumns, DeleteColumns };

struct EditCase {
    Edit edit;
    // Inserting after 1-based column 3 is the same as inserting at 0-based index 3, so only
    // deletion has to subtract one.
    int at;    // row (0-based), or column: 1-based after which to insert / first to delete
    int count;
    bool changes;
};

// Neither this helper nor EraseRun checks its range. Apply must leave before reaching them when
// the category is expected to refuse the edit.
template <typename List>
void InsertBlank(List& list, int at, int count)
{
    list.insert(list.begin() + at, std::size_t(count), typename List::value_type());
}

template <typename List>
void EraseRun(List& list, int at, int count)
{
    list.erase(list.begin() + at, list.begin() + at + count);
}

// Makes on the plain lists the same change that RunEdit asks of the category, without using any of
// the category's own index arithmetic. A refused edit leaves the model alone, so the later
// comparison proves that the grid was not touched.
void Apply(const EditCase& e, Expected& x)
{
    if (!e.changes)
        return;
    // Counted from ids, not from a row, because the grid may have no rows.
    const int columns = int(x.ids.size());
    switch (e.edit) {
    case Edit::InsertRows:
        InsertBlank(x.cells, e.at, e.count);
        // A new row starts as an empty vector. It needs one blank per column, or ExpectMatches
        // would index past its end.
        for (int r = e.at; r < e.at + e.count; ++r)
            x.cells[std::size_t(r)].assign(std::size_t(columns), QString());
        break;
    case Edit::DeleteRows:
        EraseRun(x.cells, e.at, e.count);
        break;
    case Edit::InsertColumns:
        // The two header rows and the two record rows each hold one entry per column, so a column
        // edit has to reach all four lists as well as every score row.
        for (auto* list : {&x.ids, &x.maxima, &x.descriptions, &x.secondRow})
            InsertBlank(*list, e.at, e.count);
        for (auto& row : x.cells)
            InsertBlank(row, e.at, e.count);
        break;
    case Edit::DeleteColumns:
        // Deletion counts columns from 1. Deleting 3 columns from column 2 erases indexes 1 to 3
        // and leaves the old columns 0 and 4.
        for (auto* list : {&x.ids, &x.maxima, &x.descriptions, &x.secondRow})
            EraseRun(*list, e.at - 1, e.count);
        for (auto& row : x.cells)
            EraseRun(row, e.at - 1, e.count);
        break;
    }
}

bool RunEdit(const EditCase& e, CGBCategory& category)
{
    switch (e.edit) {
    case Edit::InsertRows:
        return category.InsertStudentRows(e.at, e.count);
    case Edit::DeleteRows:
        return category.DeleteStudentRows(e.at, e.count);
    case Edit::InsertColumns:
        return category.InsertAssignments(e.at, e.count);
    case Edit::DeleteColumns:
        return category.DeleteAssignments(e.at, e.count);
    }
    // Reached by no enumerator; it gives the function a result on every path.
    return false;
}

// Gives each test a document whose front subject has the default letter scale, an observer that
// counts what it is told, and a builder for labelled grids.
class CategoryTest : public ::testing::Test
{
protected:
    CategoryTest()
    {
        auto subject = std::make_unique<CGBSubject>();
        subject->m_gradeScale = DefaultLetterScale();
        // The subject is shown while the local pointer still owns it. Moving the pointer into the
        // list afterwards hands over ownership but leaves the object at the same address.
        doc.ShowSubject(*subject);
        doc.m_subjects.push_back(std::move(subject));
        doc.SetObserver(&pane);
    }

    // A category of 4 rows and 5 columns whose every cell and record carries its label.
    std::unique_ptr<CGBCategory> Labelled(Expected* expected = nullptr)
    {
        auto category = std::make_unique<CGBCategory>();
        category->SetDocument(&doc);
        // The number must be set before BuildGrid, which looks at it: a category numbered 1 is a
        // summary and gets no header cells or assignment records.
        category->m_number = 2;
        category->BuildGrid(4, 5);
        Expected x;
        x.cells.resize(4);
        for (int c = 0; c < 5; ++c) {
            x.ids.push_back(Label("id", c));
            x.maxima.push_back(QString::number(10 + c));
            x.descriptions.push_back(Label("d", c));
            x.secondRow.push_back(Label("x", c));
            category->HeaderCell(0, c)->m_text = x.ids.back();
            category->HeaderCell(1, c)->m_text = x.maxima.back();
            category->AssignRecord(c)->m_description = x.descriptions.back();
            // The records form two rows in one list. With 5 columns the second row starts at index
            // 5, and AssignRecord reaches the first row only, so the second is addressed directly.
            category->m_assignRecords[std::size_t(5 + c)]->m_description = x.secondRow.back();
            for (int r = 0; r < 4; ++r) {
                x.cells[std::size_t(r)].push_back(Label("r", r, c));
                category->Cell(r, c)->m_text = x.cells[std::size_t(r)].back();
            }
        }
        if (expected)
            *expected = x;
        return category;
    }

    // Compares the whole grid with the model. The size checks come first and are ASSERTs because
    // the loops below index by those sizes; a failed one leaves this function but not the calling
    // test.
    static void ExpectMatches(const CGBCategory& category, const Expected& x)
    {
        const int rows = int(x.cells.size());
        const int columns = int(x.ids.size());
        ASSERT_EQ(category.m_rowCount, rows);
        ASSERT_EQ(category.m_columnCount, columns);
        ASSERT_EQ(category.m_cells.size(), std::size_t(rows * columns));
        ASSERT_EQ(category.m_headerCells.size(), std::size_t(2 * columns));
        ASSERT_EQ(category.m_assignRecords.size(), std::size_t(2 * columns));
        for (std::size_t i = 0; i < category.m_cells.size(); ++i) {
            // Cells lie row by row, so each edit has to renumber those behind it. After one row is
            // inserted at the top, the cell that was number 0 in a grid of 5 columns must be
            // number 5.
            EXPECT_EQ(category.m_cells[i]->m_index, int(i));
            EXPECT_EQ(category.m_cells[i]->Owner(), &category);
        }
        for (std::size_t i = 0; i < category.m_headerCells.size(); ++i)
            EXPECT_EQ(category.m_headerCells[i]->m_index, int(i));
        for (int c = 0; c < columns; ++c) {
            const auto col = std::size_t(c);
            EXPECT_EQ(category.HeaderCell(0, c)->m_text, x.ids[col]);
            EXPECT_EQ(category.HeaderCell(1, c)->m_text, x.maxima[col]);
            EXPECT_EQ(category.AssignRecord(c)->m_description, x.descriptions[col]);
            // The second record row starts at the current column count, so its offset moves with
            // each column edit: from 5 to 7 when two columns are added.
            EXPECT_EQ(category.m_assignRecords[std::size_t(columns + c)]->m_description, x.secondRow[col]);
            for (int r = 0; r < rows; ++r)
                EXPECT_EQ(category.Cell(r, c)->m_text, x.cells[std::size_t(r)][col]);
        }
    }

    // Members are built in this order and destroyed in reverse. The environment therefore exists
    // before the document takes the global state, and the pane outlives the document that observes
    // through it.
    TestEnvironment env;
    RecordingWindow pane;
    CGDoc doc{AppState::Global()};
};

} // namespace

TEST_F(CategoryTest, RowAndColumnEditsKeepCellsHeadersAndRecordsInStep)
{
    // The grid has 4 rows and 5 columns. Inserting is allowed right behind the last row or column,
    // so 4 and 5 are valid there and 5 and 6 are not. A deletion must fit completely: 2 rows from
    // row 3 would need a fifth row and are refused, not shortened. Deleting all rows or all
    // columns is allowed.
    const EditCase cases[] = {
        {Edit::InsertRows, 0, 1, true},
        {Edit::InsertRows, 2, 3, true},
        {Edit::InsertRows, 4, 2, true}, // at the end
        {Edit::InsertRows, 5, 1, false},
        {Edit::InsertRows, -1, 1, false},
        {Edit::InsertRows, 1, 0, false},
        {Edit::DeleteRows, 0, 1, true},
        {Edit::DeleteRows, 2, 2, true},
        {Edit::DeleteRows, 0, 4, true},
        {Edit::DeleteRows, 3, 2, false},
        {Edit::DeleteRows, -1, 1, false},
        {Edit::InsertColumns, 3, 2, true},
        {Edit::InsertColumns, 0, 1, true},
        {Edit::InsertColumns, 5, 1, true},
        {Edit::InsertColumns, 6, 1, false},
        {Edit::InsertColumns, 2, -1, false},
        {Edit::DeleteColumns, 5, 1, true},
        {Edit::DeleteColumns, 2, 3, true},
        {Edit::DeleteColumns, 1, 5, true},
        {Edit::DeleteColumns, 5, 2, false},
        {Edit::DeleteColumns, 0, 1, false},
        // Extremes are refused before any arithmetic could overflow.
        {Edit::InsertRows, 0, INT_MAX, false},
        {Edit::DeleteRows, 1, INT_MAX, false},
        {Edit::DeleteRows, INT_MAX, 1, false},
        {Edit::InsertColumns, 0, INT_MAX, false},
        {Edit::DeleteColumns, INT_MAX, 1, false},
        {Edit::DeleteColumns, 2, INT_MAX, false},
    };
    for (const EditCase& e : cases) {
        SCOPED_TRACE(testing::Message() << "edit " << int(e.edit) << " at " << e.at << " count " << e.count);
        Expected expected;
        // Each case starts from a fresh grid, so no edit depends on the one before it.
        auto category = Labelled(&expected);
        // Callers hold cells across edits: a cell that stays keeps its address.
        std::map<QString, const CGBCellRecord*> before;
        // The unique labels serve as keys, so a cell can be found again after its index has
        // changed.
        for (const auto& cell : category->m_cells)
            before[cell->m_text] = cell.get();
        EXPECT_EQ(RunEdit(e, *category), e.changes);
        Apply(e, expected);
        ExpectMatches(*category, expected);
        for (const auto& cell : category->m_cells) {
            // Cells that the edit added have no text and no earlier address, so there is nothing
            // to compare for them.
            if (!cell->m_text.isEmpty()) {
                EXPECT_EQ(cell.get(), before.at(cell->m_text.ToString())) << cell->m_text.ToString().toStdString();
            }
        }
    }
}

TEST_F(CategoryTest, SummaryColumnsHaveScoreCellsOnly)
{
    CGBCategory summary;
    summary.SetDocument(&doc);
    // Number 1 makes this a summary category, and BuildGrid must already know that.
    summary.m_number = 1;
    summary.BuildGrid(2, 3);
    EXPECT_TRUE(summary.m_headerCells.empty());
    // Column edits still work without headers, and only the score cells follow: 2 rows of 2
    // columns make 4 cells, then 2 rows of 5 make 10.
    summary.DeleteAssignments(3, 1);
    EXPECT_EQ(summary.m_columnCount, 2);
    EXPECT_EQ(summary.m_cells.size(), 4u);
    summary.InsertAssignments(2, 3);
    EXPECT_EQ(summary.m_columnCount, 5);
    EXPECT_EQ(summary.m_cells.size(), 10u);
    EXPECT_TRUE(summary.m_headerCells.empty());
    EXPECT_TRUE(summary.m_assignRecords.empty());
}

TEST_F(CategoryTest, CellIndexesStayInsideTheGrid)
{
    auto category = Labelled();
    // Column and row count from 0, while the result counts from 1, so that 0 can mean outside the
    // grid. Column 2 in row 3 gives 3 x 5 + 2 + 1 = 18, and the last cell gives 20.
    const std::tuple<int, int, int> cases[] = {
        {2, 3, 18}, {0, 0, 1}, {4, 3, 20}, {0, 4, 0}, {5, 0, 0}, {-1, 0, 0}, {0, -1, 0}};
    for (const auto& [column, row, index] : cases)
        EXPECT_EQ(category->GetCellIndex({column, row}, false), index) << column << "," << row;

    // With a single student row left, row 1 is outside the score grid but still inside the header,
    // which has two rows whatever the number of students. There the index is 1 x 5 + 0 + 1 = 6.
    category->DeleteStudentRows(1, 3);
    EXPECT_EQ(category->GetCellIndex({0, 1}, false), 0);
    EXPECT_EQ(category->GetCellIndex({0, 1}, true), 6); // the maximum-points row of the header
}

TEST_F(CategoryTest, PositionsOutsideTheGridDoNothing)
{
    Expected x;
    auto category = Labelled(&x);
    const std::pair<int, int> outside[] = {{-1, 0}, {4, 0}, {0, -1}, {0, 5}};
    for (const auto& [row, column] : outside) {
        EXPECT_EQ(category->Cell(row, column), nullptr) << row << "," << column;
        // The header has rows 0 and 1 only, so each pair is turned into row -1 or row 2. The check
        // after the loop covers a bad column in a valid header row.
        EXPECT_EQ(category->HeaderCell(row < 0 ? -1 : 2, column < 0 ? 0 : column), nullptr) << row << "," << column;
    }
    EXPECT_EQ(category->HeaderCell(0, 5), nullptr);
    EXPECT_EQ(category->AssignRecord(-1), nullptr);
    EXPECT_EQ(category->AssignRecord(5), nullptr);

    const QStringList texts = {"x", "y"};
    category->SetRowScores(-1, 0, texts);
    category->SetRowScores(4, 0, texts);
    category->SetRowScores(0, -1, texts);
    category->SetHeaderTexts(2, 0, texts);
    category->SetHeaderTexts(-1, 0, texts);
    // SetCellText takes a column from 0 but a row from 1. Row 5 in the second call is therefore
    // index 4, just past the last student.
    category->SetCellText(-1, 1, QStringLiteral("x"));
    category->SetCellText(0, 5, QStringLiteral("x"));
    // A row that does not exist still yields its end mark, so a reader of several joined rows does
    // not lose count.
    EXPECT_EQ(category->GetRowText(4), QString(TransferText::kRecordEnd));
    int position = 0;
    category->SetRowFromText(4, category->GetRowText(0), position);
    ExpectMatches(*category, x);

    // Lists shorter than the counts say (a damaged file before the document repairs it):
    // the missing cells are absent and the grid is not edited.
    category->m_cells.pop_back();
    // Now 19 cells stand against 4 x 5 = 20, and 9 records against 10. Cell(3, 4) would be index
    // 19, which is past the end of the list.
    category->m_assignRecords.pop_back();
    EXPECT_EQ(category->Cell(3, 4), nullptr);
    EXPECT_FALSE(category->InsertStudentRows(0, 1));
    EXPECT_FALSE(category->InsertAssignments(0, 1));
    EXPECT_FALSE(category->DeleteStudentRows(0, 1));
    EXPECT_FALSE(category->DeleteAssignments(1, 1));
    EXPECT_FALSE(category->ReorderStudentRows({3, 2, 1, 0}));
    // The counts must stay as they were too: a refused edit may not change the numbers and leave
    // the lists behind.
    EXPECT_EQ(category->m_rowCount, 4);
    EXPECT_EQ(category->m_columnCount, 5);
    EXPECT_EQ(category->m_cells.size(), 19u);
}

TEST_F(CategoryTest, FillingFromListsAppendsColumns)
{
    Expected x;
    auto category = Labelled(&x);
    const QStringList seven = {"1", "2", "3", "4", "5", "6", "7"};
    // Seven texts from column 3 need columns 3 to 9, so five columns are appended to the five
    // present. The two header rows then hold 2 x 10 = 20 cells.
    category->SetRowScores(2, 3, seven);
    EXPECT_EQ(category->m_columnCount, 10);
    EXPECT_EQ(category->m_headerCells.size(), 20u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(category->Cell(2, 3 + i)->m_text, seven[i]);
        EXPECT_EQ(category->Cell(2, 3 + i)->m_uncurvedText, seven[i]);
    }
    // An appended column gets a cell in every row, not only in the row being filled.
    EXPECT_TRUE(category->Cell(1, 9)->m_text.isEmpty());
    EXPECT_EQ(category->Cell(3, 2)->m_text, Label("r", 3, 2));
    EXPECT_EQ(pane.editsEnded, 0); // the caller ends the window's edit, not the category
    // One call clears the selection once, however many columns it appends.
    EXPECT_EQ(pane.selectionsCleared, 1);

    // Three texts from column 9 reach column 11, so the header can make the grid grow just as
    // scores do.
    category->SetHeaderTexts(1, 9, {"10", "20", "30"});
    EXPECT_EQ(category->m_columnCount, 12);
    EXPECT_EQ(category->HeaderCell(1, 11)->m_text, QStringLiteral("30"));
    EXPECT_EQ(category->HeaderCell(0, 4)->m_text, Label("id", 4)); // IDs of old columns stay put

    // The column counts from 0 and the row from 1, so this writes Cell(0, 2). Row 0 and column 12
    // in the next two calls are outside and must not append anything.
    category->SetCellText(2, 1, QStringLiteral("9"));
    category->SetCellText(2, 0, QStringLiteral("bad"));
    category->SetCellText(12, 1, QStringLiteral("bad"));
    EXPECT_EQ(category->Cell(0, 2)->m_text, QStringLiteral("9"));

    // Without a document no column can be appended: the filling stops at the last one.
    auto detached = Labelled();
    detached->SetDocument(nullptr);
    // Columns 3 and 4 take "1" and "2", and the other five texts are dropped.
    detached->SetRowScores(0, 3, seven);
    EXPECT_EQ(detached->m_columnCount, 5);
    EXPECT_EQ(detached->Cell(0, 4)->m_text, QStringLiteral("2"));
    detached->SetRowScores(0, 6, seven); // starts past the grid
    EXPECT_EQ(detached->Cell(0, 4)->m_text, QStringLiteral("2"));
}

TEST_F(CategoryTest, ScoredAndLabelledColumns)
{
    auto category = Labelled();
    // AssignmentHasScores counts columns from 1, so clearing index 1 empties its column 2. Column
    // 3 loses only its last score and still counts as scored.
    for (int r = 0; r < 4; ++r)
        category->Cell(r, 1)->m_text.clear();
    category->Cell(3, 2)->m_text.clear();
    EXPECT_TRUE(category->AssignmentHasScores(1));
    EXPECT_FALSE(category->AssignmentHasScores(2));
    EXPECT_TRUE(category->AssignmentHasScores(3));
    EXPECT_FALSE(category->AssignmentHasScores(0));
    EXPECT_FALSE(category->AssignmentHasScores(6));

    category->HeaderCell(0, 0)->m_text.clear();                    // description still set
    category->HeaderCell(0, 1)->m_text.clear();
    category->AssignRecord(1)->m_description.clear();              // neither
    // Either an ID or a description is enough to count a column. Column 0 keeps its description,
    // column 1 has neither, so 4 of 5 remain.
    EXPECT_EQ(category->CountLabelledAssignments(), 4);

    category->CalcPrintWidth();
    // The longest text in the grid has 4 characters, and each takes a width of 8.
    EXPECT_EQ(category->m_printWidth, 8 * 4); // "r0c0"
}

TEST_F(CategoryTest, AutomaticWidthFollowsTextsDecimalsAndDisplayMode)
{
    // The first width, 8, applies to the main text. The two combined modes also have characters at
    // the second width: 8 x 8 + 5 x 6 = 94 with percents and 6 x 8 + 2 x 6 = 60 with letters.
    doc.m_charWidths = {8, 6};
    struct Case {
        std::int16_t mode;
        int decimals;
        const char* score;
        bool late;
        const char* header;
        int width;
    };
    // A late score takes two more characters: "12345" then needs 7 x 8 = 56. Texts shorter than 4
    // characters still get 4 x 8 = 32, and a long header can widen the column by itself: 11 x 8 =
    // 88.
    const Case cases[] = {
        {DISPLAY_POINTS, 1, "85.5000", false, "", 32}, // 4 decimals written: max(5, 7) - 4 = 3, at least 4
        {DISPLAY_POINTS, 0, "85", false, "", 32},
        {DISPLAY_POINTS, 0, "123456789", false, "", 72},
        {DISPLAY_POINTS, 0, "12345", true, "", 56},
        {DISPLAY_POINTS, 0, "85", false, "LongHeader1", 88},
        {DISPLAY_PERCENTS, 0, "12345", false, "", 56},
        {DISPLAY_POINTS_PERCENTS, 2, "12345", false, "", 8 * 8 + 5 * 6},
        {DISPLAY_POINTS_LETTERS, 0, "12345", false, "", 6 * 8 + 2 * 6},
        {DISPLAY_LETTERS, 0, "12345", false, "", 40},
    };
    for (const Case& c : cases) {
        // A new category per case keeps the width found for one case from hiding a change in the
        // next.
        CGBCategory category;
        category.SetDocument(&doc);
        category.SetSubject(doc.SubjectInFront());
        category.m_number = 2;
        category.BuildGrid(1, 1);
        category.m_displayMode = c.mode;
        doc.m_decimalPlaces = c.decimals;
        // Reset so that the count checked below belongs to this case alone.
        doc.m_rebuildPanes = 0;
        category.Cell(0, 0)->m_text = QString::fromLatin1(c.score);
        category.Cell(0, 0)->m_late = c.late;
        category.HeaderCell(0, 0)->m_text = QString::fromLatin1(c.header);
        EXPECT_TRUE(category.RecalcCellWidth(true)) << c.score;
        EXPECT_EQ(category.m_cellWidth, c.width) << c.score << " mode " << c.mode;
        EXPECT_EQ(doc.m_rebuildPanes, 1);
        // The result tells whether the width changed, so a second call with the same texts reports
        // false.
        EXPECT_FALSE(category.RecalcCellWidth(true));
    }

    CGBCategory letters;
    letters.SetDocument(&doc);
    letters.SetSubject(doc.SubjectInFront());
    letters.m_displayMode = DISPLAY_LETTERS;
    letters.RecalcCellWidth(false);
    EXPECT_EQ(letters.m_letterWidth, 2); // "A+"
    // Without a subject there is no letter scale to measure. The odd width 3 is set so that any
    // recalculation would show.
    letters.SetSubject(nullptr);
    letters.m_cellWidth = 3;
    EXPECT_FALSE(letters.RecalcCellWidth(false));
    letters.m_displayMode = DISPLAY_POINTS;
    // With automatic width off, the width stays as it was set, even below the usual minimum.
    letters.m_autoWidth = 0;
    EXPECT_FALSE(letters.RecalcCellWidth(false));
    EXPECT_EQ(letters.m_cellWidth, 3);
}

TEST_F(CategoryTest, StoredLayoutIsExact)
{
    CGBCategory category;
    category.SetName(QStringLiteral("Quiz"));
    category.m_displayMode = DISPLAY_POINTS_PERCENTS;
    category.m_weight = 25;
    category.m_number = 2;
    category.m_totalPoints = 100;
    category.m_dropLowest = 1;
    category.m_reportMissingOnly = 1;
    category.m_cellWidth = 40;
    category.m_excluded = 1; // travels in an appended block
    Archive ar;
    // Serialize is called directly, so no class name precedes the fields.
    category.Serialize(ar);
    // Numbers are stored low byte first: 1900 is the weight 25, 64000000 the 100 points and 2800
    // the width 40. The name is written twice, each time behind its length 04. The excluded flag
    // is set above, yet none of these bytes carries it.
    EXPECT_EQ(ar.Bytes(),
        QByteArray::fromHex("0000" "0000" "0000" "0000" "0000" "0000" "045175697a"
                            "0000" "0000" "0300" "1900" "0200" "64000000" "01" "00" "01" "0000"
                            "045175697a" "2800" "0000"));
}

TEST_F(CategoryTest, RoundTripKeepsEverythingAndRelinksCells)
{
    auto category = Labelled();
    category->SetName(QStringLiteral("Tests"));
    category->m_spareWords = {1, -2};
    category->m_termCells.push_back(std::make_unique<CGBCellRecord>());
    category->m_termCells.back()->m_text = QStringLiteral("88%");
    // The empty place must be kept. If it were dropped, each later cell would move one column to
    // the left.
    category->m_cells[3].reset(); // a missing cell survives as a null reference
    category->m_cellWidth = 10;
    // Writing changes the cells' limits, so without this extra write the first and second outputs
    // would differ although nothing was lost.
    ObjectBytes(*category); // a first write settles every cell's character limit at 10

    auto copy = ExpectByteRoundTrip(*category);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetName(), QStringLiteral("Tests"));
    EXPECT_EQ(copy->m_rowCount, 4);
    EXPECT_EQ(copy->m_columnCount, 5);
    EXPECT_EQ(copy->m_cellWidth, 10);
    EXPECT_EQ(copy->m_spareWords, (std::vector<std::int16_t>{1, -2}));
    EXPECT_EQ(copy->m_termCells.at(0)->m_text, QStringLiteral("88%"));
    EXPECT_EQ(copy->m_cells[3], nullptr);
    EXPECT_EQ(copy->Cell(3, 4)->m_text, Label("r", 3, 4));
    // The link to the owner has to lead to the copy, not to the category that was written.
    EXPECT_EQ(copy->Cell(3, 4)->Owner(), copy.get());
    EXPECT_EQ(copy->Cell(3, 4)->m_index, 19);
    EXPECT_EQ(copy->AssignRecord(2)->m_description, Label("d", 2));

    // A class shown in a window keeps at least 4 characters of its grid font.
    auto shown = ReadObject<CGBCategory>(ObjectBytes(*category));
    // Reading alone keeps the stored 10; the minimum needs the font widths of a document, and then
    // becomes 4 x 8 = 32.
    EXPECT_EQ(shown->m_cellWidth, 10);
    shown->SetDocument(&doc);
    doc.m_charWidths = {8, 6};
    shown->KeepMinimumWidth();
    EXPECT_EQ(shown->m_cellWidth, 32);
}

TEST_F(CategoryTest, BlankCopiesClearWhatIsNotCarried)
{
    struct Case {
        bool blank, names, totals, assignments, averages, summary;
        bool scoresCleared, headersCleared, termCellsEmptied;
    };
    // Header texts survive in three cases: in a summary category, when assignments are carried,
    // and when no blank copy is made. The term cells are emptied only where neither names nor
    // totals are carried.
    const Case cases[] = {
        {true, false, false, false, false, false, true, true, true},
        {true, false, false, false, false, true, true, false, true},
        {true, true, false, false, true, false, true, true, false},
        {true, true, false, true, false, false, true, false, false},
        // Totals: column 0 takes each student's total, every other score and header goes.
        {true, false, true, false, false, false, true, true, false},
        {false, false, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        auto category = Labelled();
        // The number changes after the grid is built, so this summary has header cells whose texts
        // can be checked.
        if (c.summary)
            category->m_number = 1;
        category->m_termCells.push_back(std::make_unique<CGBCellRecord>());
        doc.m_blank.blankCopy = c.blank;
        doc.m_blank.carryNames = c.names;
        doc.m_blank.carryTotals = c.totals;
        doc.m_blank.carryAssignments = c.assignments;
        doc.m_blank.carryAverages = c.averages;
        // Writing a blank copy clears the category itself and not a duplicate, which is why each
        // case builds a new one.
        ObjectBytes(*category); // writing applies the blank form
        // Column 1 is checked because column 0 may hold a student's total.
        EXPECT_EQ(category->Cell(1, 1)->m_text.isEmpty(), c.scoresCleared);
        EXPECT_EQ(category->HeaderCell(0, 1)->m_text.isEmpty(), c.headersCleared);
        EXPECT_EQ(category->AssignRecord(1)->m_description.isEmpty(), c.headersCleared);
        EXPECT_EQ(category->m_termCells.empty(), c.termCellsEmptied);
    }
}

TEST_F(CategoryTest, RowTransferTextRoundTrips)
{
    auto source = Labelled();
    source->Cell(1, 2)->m_late = 1;
    const QString text = source->GetRowText(1) + source->GetRowText(2);
    // Character 11 ends the text of a row, which lets two rows be joined and read back one after
    // the other.
    EXPECT_TRUE(text.endsWith(QChar(11)));

    auto target = Labelled();
    // Index 19 is the last cell of row 3, the row that is filled first.
    target->m_cells[3 * 5 + 4].reset(); // a missing cell reads nothing; the rest of the row is skipped
    int position = 0;
    // The position is carried from one call to the next. The first call must move past its row's
    // end mark even though a cell is missing, or the second would start inside the wrong row.
    target->SetRowFromText(3, text, position);
    target->SetRowFromText(0, text, position);
    EXPECT_EQ(position, text.size());
    EXPECT_EQ(target->Cell(3, 2)->m_text, Label("r", 1, 2));
    EXPECT_EQ(target->Cell(3, 2)->m_late, 1);
    EXPECT_EQ(target->GetRowText(0), source->GetRowText(2));
}
