#include "document/CGDoc.h"
#include "model/CGBAttendanceRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "support/ClassBuilder.h"
#include "support/RecordingWindow.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <functional>

// Edits made through core operations on a class that no window shows mark that class
// modified, and clear its grades latch when they change what the grades are calculated
// from; another open class is left alone.
TEST(ClassEdit, CoreEditsMarkTheirOwnClassWithoutAWindow)
{
    struct Case {
        const char* what;
        std::function<void(CGDoc&)> edit;
        bool clearsLatch;
    };
    const Case cases[] = {
        {"scores of a row",
            [](CGDoc& d) { d.SubjectInFront()->Category(1)->SetRowScores(0, 0, {"7", "8"}); }, true},
        {"maximum points",
            [](CGDoc& d) { d.SubjectInFront()->Category(1)->SetHeaderTexts(1, 0, {"40"}); }, true},
        {"assignment IDs",
            [](CGDoc& d) { d.SubjectInFront()->Category(1)->SetHeaderTexts(0, 0, {"Quiz"}); }, false},
        {"a student's name", [](CGDoc& d) { d.m_students[1]->SetName(QStringLiteral("New, Name")); }, false},
        {"an attendance mark",
            [](CGDoc& d) {
                auto mark = std::make_unique<CGBAttendanceRecord>();
                mark->m_longDate = QStringLiteral("March 05, 2024");
                mark->m_code = QStringLiteral("A");
                d.m_students[0]->AddAttendance(std::move(mark));
            },
            true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestEnvironment env;
        auto doc = ClassBuilder().Students(3).Categories(1).Assignments(2).Build();
        auto other = ClassBuilder().Students(3).Categories(1).Assignments(2).Build();
        RecordingWindow otherWindow;
        other->SetObserver(&otherWindow);
        for (CGDoc* d : {doc.get(), other.get()}) {
            ASSERT_FALSE(d->IsModified());
            d->SubjectInFront()->m_gradesUpToDate = 1; // the grades were calculated
        }

        c.edit(*doc);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(doc->SubjectInFront()->m_gradesUpToDate, c.clearsLatch ? 0 : 1);
        EXPECT_FALSE(other->IsModified());
        EXPECT_EQ(other->SubjectInFront()->m_gradesUpToDate, 1);
        EXPECT_EQ(otherWindow.modified + otherWindow.editsEnded + otherWindow.selectionsCleared, 0);
    }
}

// The window that shows a class hears of the class's edits, and of nothing once it is gone.
// Its in-place edit is its own to end: the command that writes ends it first.
TEST(ClassEdit, TheClassWindowHearsOfItsClassOnly)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(2).Categories(1).Assignments(1).Build();
    RecordingWindow window;
    doc->SetObserver(&window);
    doc->SubjectInFront()->Category(1)->SetRowScores(0, 0, {"5"});
    EXPECT_GT(window.modified, 0);
    EXPECT_EQ(window.editsEnded, 0);
    EXPECT_EQ(window.selectionsCleared, 1);

    doc->SetObserver(nullptr);
    const RecordingWindow before = window;
    doc->SubjectInFront()->Category(1)->SetRowScores(1, 0, {"6"});
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(window.modified, before.modified);
}
