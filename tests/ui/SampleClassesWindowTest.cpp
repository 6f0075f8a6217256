/*
 * Writes the sample class files into the test environment's folder, opens each one as a document
 * and hands that document to a grid window, then compares tabs, category and student count with
 * fixed values.
 */
#include "GridWindow.h"
#include "document/CGDoc.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "samples/SampleClasses.h"

#include <QDir>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

// Each sample file opens in a class window showing its subject, its categories and the
// summary of every student.
TEST(SampleClassesWindow, EachSampleOpensInAClassWindow)
{
    TestEnvironment files;
    const SampleClasses::Written written = SampleClasses::WriteMissing(AppState::Global(), files.dir());
    ASSERT_EQ(written.files.size(), 3) << written.error.toStdString();
    // Row i belongs to written.files[i], so the two orders have to agree.
    const QStringList categories[] = {
        {"Labs", "Quizzes", "Tests"}, {"Homework", "Projects", "Exams"}, {"Phonics", "Fluency", "Vocabulary"}};
    for (int i = 0; i < 3; ++i) {
        auto doc = std::make_unique<CGDoc>(AppState::Global());
        ASSERT_TRUE(doc->OnOpenDocument(written.files[i]));
        GridWindow window(std::move(doc));
        const QTabBar* tabs = window.Frame().CategoryTabs();
        // Tab 0 is left out: k = 0 reads tab 1 and k = 2 reads tab 3.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(tabs->tabText(k + 1), categories[i][k]);
        EXPECT_EQ(window.Body().Category(), window.Doc().SubjectInFront()->Category(0));
        EXPECT_EQ(window.Doc().m_studentCount, 10);
    }
}

} // namespace
