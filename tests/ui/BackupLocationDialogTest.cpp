/*
 * Checks the backup location dialog through its child widgets: the example folder in its label
 * must lie under the user's home, and a long path must stay readable whether typed or picked with
 * Browse.
 */
#include "shell/CGBDialogBackupLocation.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Whether the edit shows its whole text.
bool ShowsWholeText(const QLineEdit& edit)
{
    // The widget's width includes its frame, so a text exactly as wide would not fit; hence the
    // strict comparison.
    return edit.width() > edit.fontMetrics().horizontalAdvance(edit.text());
}

} // namespace

TEST(BackupLocationDialog, TheExampleIsAFolderOfThisSystem)
{
    CGBDialogBackupLocation dialog(QStringLiteral("/tmp"));
    const QLabel* text = dialog.findChild<QLabel*>();
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->text().contains(QStringLiteral("C:\\")));
    EXPECT_TRUE(text->text().endsWith(QStringLiteral("For example: \n") + CGBDialogBackupLocation::ExampleFolder()));
    EXPECT_TRUE(CGBDialogBackupLocation::ExampleFolder().startsWith(QDir::toNativeSeparators(QDir::homePath())));
}

TEST(BackupLocationDialog, ALongPathIsShownWholeAndBrowseChoosesAFolder)
{
    TestEnvironment env;
    const QString typed = QStringLiteral("/home/teacher/Documents/Marklow Backup/Fall term");
    CGBDialogBackupLocation dialog(typed);
    dialog.show();
    // The edit gets its real width only once the window is laid out and shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QLineEdit* edit = dialog.findChild<QLineEdit*>(QStringLiteral("1028"));
    EXPECT_TRUE(ShowsWholeText(*edit));

    const QString chosen = typed + QStringLiteral("/Math and Science 5B");
    // Each Browse click takes one queued answer in order: nullopt first, then the folder.
    env.prompt().QueueFileName(std::nullopt);
    env.prompt().QueueFileName(chosen);
    QPushButton* browse = dialog.findChild<QPushButton*>(QStringLiteral("Browse"));
    ASSERT_NE(browse, nullptr);
    browse->click(); // cancelled: the typed path stays
    EXPECT_EQ(dialog.Path(), typed);
    browse->click();
    // The cancelled request counts too, and indexing below needs it.
    ASSERT_EQ(env.prompt().FileRequests().size(), 2u);
    EXPECT_TRUE(env.prompt().FileRequests()[0].folder);
    EXPECT_EQ(env.prompt().FileRequests()[0].defaultName, typed);
    EXPECT_EQ(dialog.Path(), chosen);
    // Lets pending layout work run before the width is measured against the longer path.
    QApplication::processEvents();
    EXPECT_TRUE(ShowsWholeText(*edit));
}
