#include "document/AssignmentTransfer.h"
#include "document/CGDoc.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"
#include "support/ClassBuilder.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

QString Column(const CGBCategory& category, int column)
{
    return AssignmentTransfer::ColumnsOut(category, column, 1).mid(2);
}

} // namespace

// Two columns go out as "3" and two groups of five fields; pasted at a column they change
// that column and the next only, and never run past the last column.
TEST(AssignmentTransfer, ColumnsMakeARoundTripAndStopAtTheLastColumn)
{
    TestEnvironment env;
    auto source = ClassBuilder().Students(2).Categories(1).Assignments(3).Build();
    CGBCategory& from = *source->SubjectInFront()->Category(1);
    from.AssignRecord(0)->SetDescription(QStringLiteral("Essay"));
    from.AssignRecord(0)->SetDate(QStringLiteral("03/05/2024"));
    from.HeaderCell(0, 0)->SetText(QStringLiteral("E1"));
    from.AssignRecord(1)->SetPrivateInfo(QStringLiteral("late policy"));
    const QString text = AssignmentTransfer::ColumnsOut(from, 0, 2);
    EXPECT_TRUE(text.startsWith(QStringLiteral("3\t03/05/2024\tEssay\tE1\t10\t\t")));

    struct Case {
        int at;
        int changed; // columns changed from the one pasted at
    };
    for (const Case c : {Case{4, 2}, Case{7, 1}}) {
        SCOPED_TRACE(c.at);
        auto target = ClassBuilder().Students(2).Categories(1).Assignments(8).Build();
        CGBCategory& to = *target->SubjectInFront()->Category(1);
        std::vector<QString> before;
        for (int column = 0; column < 8; ++column)
            before.push_back(Column(to, column));
        ASSERT_TRUE(AssignmentTransfer::ColumnsIn(text, to, c.at, AppState::Global().prompt));
        for (int column = 0; column < 8; ++column) {
            const bool changed = column >= c.at && column < c.at + c.changed;
            EXPECT_EQ(Column(to, column), changed ? Column(from, column - c.at) : before[std::size_t(column)])
                << "column " << column;
        }
    }
}

// A text that is not whole columns is refused with a message and changes nothing.
TEST(AssignmentTransfer, ATextThatIsNotColumnsChangesNothing)
{
    const QString refusals[] = {
        QStringLiteral("3\ta\tb\tc\td\te\t"),            // one group where two are counted
        QStringLiteral("2\ta\tb\tc\td\te"),              // no tab after the last field
        QStringLiteral("x\ta\tb\tc\td\te\t"),            // not a count
        QStringLiteral("1\t"),                           // no columns
        QStringLiteral("2\ta\tb\tc\td\te\t\x0b"),        // a student record
    };
    for (const QString& text : refusals) {
        SCOPED_TRACE(text.toStdString());
        TestEnvironment env;
        auto target = ClassBuilder().Students(2).Categories(1).Assignments(3).Build();
        CGBCategory& to = *target->SubjectInFront()->Category(1);
        const QString before = AssignmentTransfer::ColumnsOut(to, 0, 3);
        EXPECT_FALSE(AssignmentTransfer::ColumnsIn(text, to, 0, AppState::Global().prompt));
        EXPECT_EQ(env.prompt().Messages().size(), 1u);
        EXPECT_EQ(AssignmentTransfer::ColumnsOut(to, 0, 3), before);
        EXPECT_FALSE(target->IsModified());
    }
}
