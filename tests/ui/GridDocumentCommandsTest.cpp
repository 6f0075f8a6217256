/*
 * Runs file, grading and display commands on a class in a grid window and checks what they leave
 * behind. A command goes in through window.Command or a context bar button, and its outcome is
 * read from the document, the router's state and the recorded prompts. Answers and file names are
 * queued before the command that asks for them, and the number of recorded requests shows whether
 * it asked. Some switches live in AppState::Global() and not in the document, so a test sets them
 * itself before relying on them.
 */
#include "GridWindow.h"
#include "document/CGDoc.h"
#include "document/ClassFolder.h"
#include "grid/ui/ContextBarButtons.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "platform/Profile.h"
#include "platform/Prompt.h"
#include "resources/CommandIds.h"
#include "shell/CommandActions.h"
#include "shell/CommandRouter.h"
#include "support/ClassBuilder.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Reads the summary, Category(0), of the subject in front. Missing cells give empty strings, so
// lists from two classes of the same shape line up.
QStringList SummaryRowTexts(CGDoc& doc)
{
    QStringList texts;
    for (const auto& cell : doc.SubjectInFront()->Category(0)->m_cells)
        texts << (cell ? cell->m_text : QString());
    return texts;
}

// Loads the file into a new document, so the caller checks what reached the disk and not what the
// window holds in memory. EXPECT is used because a fatal assertion cannot return from a function
// with a result; after a failed load the document is returned all the same.
std::unique_ptr<CGDoc> Reopened(const QString& path)
{
    auto doc = std::make_unique<CGDoc>(AppState::Global());
    EXPECT_TRUE(doc->OnOpenDocument(path)) << doc->LastError().toStdString();
    return doc;
}

} // namespace

// The number of file requests tells the saves apart: the cancelled Save makes it 1, Save As makes
// it 2, and the last Save leaves it at 2 because the class has a path by then.
TEST(GridDocumentCommands, SaveAsAsksForAFileAndSaveThenWritesInPlace)
{
    GridWindow window(ClassBuilder().Students(3).Categories(1).Assignments(2).Build());
    window.Doc().m_file.offerShortcut = 0;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.mkb"));

    // A class without a file asks for one; cancelling writes nothing.
    window.Env().prompt().QueueFileName(std::nullopt);
    window.Command(ID_FILE_SAVE);
    EXPECT_EQ(window.Env().prompt().FileRequests().size(), 1u);
    EXPECT_TRUE(window.Env().prompt().FileRequests().back().save);
    EXPECT_TRUE(window.Doc().GetPathName().isEmpty());

    window.Env().prompt().QueueFileName(path);
    window.Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(QFileInfo(window.Doc().GetPathName()).absoluteFilePath(), QFileInfo(path).absoluteFilePath());
    EXPECT_FALSE(window.Doc().IsModified());

    // Typing a score and saving writes the file where it is, without asking.
    window.ShowTab(1);
    window.Click(window.Body(), 0);
    window.Type(QStringLiteral("7"));
    EXPECT_TRUE(window.Doc().IsModified());
    window.Command(ID_FILE_SAVE);
    EXPECT_EQ(window.Env().prompt().FileRequests().size(), 2u);
    EXPECT_FALSE(window.Doc().IsModified());
    EXPECT_EQ(Reopened(path)->SubjectInFront()->Category(1)->Cell(0, 0)->m_text, "7");
}

// The first save of a new class, by Save or Save As, starts in the classes folder as File >
// Open does (the folder of the class opened last, else the program's own), not in the folder
// the program was started from.
TEST(GridDocumentCommands, TheFirstSaveOfANewClassStartsInTheClassesFolder)
{
    GridWindow window(ClassBuilder().Students(2).Categories(1).Build());
    window.Doc().SetTitle(QStringLiteral("Math(Term1)"));
    QTemporaryDir last;
    // The empty entry is the case of no folder stored yet, which must lead to
    // ClassFolder::DefaultPath(); the second round stores a real folder.
    for (const QString& stored : {QString(), last.path()}) {
        window.Env().profile().WriteString("Settings", "MRUD", stored);
        const QString classes = stored.isEmpty() ? ClassFolder::DefaultPath() : stored;
        for (int id : {ID_FILE_SAVE, ID_FILE_SAVE_AS}) {
            // Cancelling leaves the class without a path, so each of the four rounds, two folders
            // times two commands, is a first save again.
            window.Env().prompt().QueueFileName(std::nullopt);
            window.Command(id);
            const QFileInfo suggested(window.Env().prompt().FileRequests().back().defaultName);
            EXPECT_EQ(suggested.path().toStdString(), QDir(classes).path().toStdString()) << id;
            EXPECT_EQ(suggested.fileName().toStdString(), window.Doc().GetTitle().toStdString()) << id;
            EXPECT_FALSE(suggested.fileName().isEmpty()) << id;
        }
    }
}

// The folder in the queued path does not exist, so the file cannot be created. Afterwards the
// class must still be modified and without a path, and exactly one message must have been added.
TEST(GridDocumentCommands, AFailedSaveIsReportedAndTheClassStaysModified)
{
    GridWindow window(ClassBuilder().Students(2).Categories(1).Build());
    window.Doc().m_file.offerShortcut = 0;
    window.Doc().SetModified(true, false);
    window.Env().prompt().QueueFileName(QStringLiteral("/no such folder/class.mkb"));
    const int messages = window.Messages();
    window.Command(ID_FILE_SAVE_AS);
    EXPECT_TRUE(window.Doc().IsModified());
    EXPECT_EQ(window.Messages(), messages + 1);
    EXPECT_TRUE(window.Doc().GetPathName().isEmpty());
}

TEST(GridDocumentCommands, CalculateGradesFillsTheSummaryShown)
{
    auto expected = ClassBuilder().Students(5).Categories(2).Variant(4).Build();
    expected->CalculateGrades(true);
    GridWindow window(ClassBuilder().Students(5).Categories(2).Variant(4).Build());
    // Switched off before the summary is shown, so that showing it calculates nothing. The check
    // for empty texts confirms this starting point, and the results must then come from the
    // command.
    AppState::Global().autoCalculate = false;
    window.ShowTab(0);
    EXPECT_TRUE(SummaryRowTexts(window.Doc()).join(QString()).isEmpty());
    window.Command(ID_CALCULATE_GRADES);
    EXPECT_EQ(SummaryRowTexts(window.Doc()), SummaryRowTexts(*expected));
    EXPECT_FALSE(SummaryRowTexts(window.Doc()).join(QString()).isEmpty());
}

TEST(GridDocumentCommands, TheDisplayButtonsChangeTheCategoryShown)
{
    auto doc = ClassBuilder().Students(2).Categories(1).Assignments(1).Build();
    // Sets the assignment's maximum to 20. With the score of 15 below, the percentage checked at
    // the end is 15 / 20 = 75.0000.
    doc->SubjectInFront()->Category(1)->HeaderCell(1, 0)->SetText(QStringLiteral("20"));
    doc->SubjectInFront()->Category(1)->Cell(0, 0)->SetText(QStringLiteral("15"));
    GridWindow window(std::move(doc));
    window.ShowTab(1);
    window.Doc().SetModified(false, false);
    // `modifies` is what IsModified() must give after the click: false for percents, true for the
    // other four.
    const struct {
        int button;
        int mode;
        bool modifies;
    } cases[] = {
        {IDC_DISPLAY_PERCENTS, DISPLAY_PERCENTS, false},
        {IDC_DISPLAY_LETTERS, DISPLAY_LETTERS, true},
        {IDC_DISPLAY_POINTS_PERCENTS, DISPLAY_POINTS_PERCENTS, true},
        {IDC_DISPLAY_POINTS_LETTERS, DISPLAY_POINTS_LETTERS, true},
        {IDC_DISPLAY_POINTS, DISPLAY_POINTS, true},
    };
    for (const auto& c : cases) {
        // Cleared in each round so that the flag speaks for this button alone. The display mode
        // does carry over: a button starts from the mode the one before it set.
        window.Doc().SetModified(false, false);
        window.Click(window.Body(), 0);
        QPushButton* button = window.Frame().BarButton(window.Main().ContextBar(), c.button);
        ASSERT_NE(button, nullptr) << c.button;
        button->click();
        EXPECT_EQ(window.Category(1).m_displayMode, c.mode) << c.button;
        EXPECT_EQ(window.Doc().IsModified(), c.modifies) << c.button;
        EXPECT_EQ(window.Body().CurrentCell(), 0) << c.button;
    }
    EXPECT_EQ(window.Score(1, 0, 0)->m_percentText, "75.0000");
}

TEST(GridDocumentCommands, TheGradingSwitchesToggleAndShowTheirCheckMarks)
{
    GridWindow window(ClassBuilder().Students(2).Categories(1).Build());
    CommandRouter& router = window.Main().Router();

    // The starting value is read and not assumed, so the test holds for either default. The
    // command must flip it, and the check mark must follow the document.
    const bool excused = window.Doc().m_excuseEmptyCategories != 0;
    EXPECT_EQ(router.State(ID_GRADING_EXCUSE_EMPTY_CATEGORIES).checked, excused);
    window.Command(ID_GRADING_EXCUSE_EMPTY_CATEGORIES);
    EXPECT_EQ(window.Doc().m_excuseEmptyCategories != 0, !excused);
    EXPECT_EQ(router.State(ID_GRADING_EXCUSE_EMPTY_CATEGORIES).checked, !excused);

    // Counting missing work as zero holds for every class and is kept in the profile.
    AppState::Global().excuseMissingAssignments = true;
    // The command is worded as the opposite of the switch: while missing work is excused it shows
    // no check mark, and once it is not, it shows one.
    EXPECT_EQ(router.State(ID_GRADING_DONT_EXCUSE_MISSING).checked, false);
    window.Command(ID_GRADING_DONT_EXCUSE_MISSING);
    EXPECT_FALSE(AppState::Global().excuseMissingAssignments);
    EXPECT_EQ(router.State(ID_GRADING_DONT_EXCUSE_MISSING).checked, true);
    // The checked state is stored as 1. The default of 0 makes the check fail if nothing was
    // written.
    EXPECT_EQ(window.Env().profile().GetInt(QStringLiteral("Version"), QStringLiteral("HS"), 0), 1);
}

// The question comes only on the way from on to off: No leaves autoBackup at 1 and Yes sets it to
// 0. The way back to 1 must leave the number of messages unchanged.
TEST(GridDocumentCommands, AutoBackupAsksBeforeItIsSuspended)
{
    GridWindow window(ClassBuilder().Students(2).Categories(1).Build());
    CommandRouter& router = window.Main().Router();
    window.Doc().m_file.autoBackup = 1;
    // Cleared first, so that the modified flag seen after Yes comes from the commands below.
    window.Doc().SetModified(false, false);
    EXPECT_EQ(router.State(ID_FILE_AUTO_BACKUP).checked, true);

    window.Env().prompt().QueueAnswer(Prompt::Answer::No);
    window.Command(ID_FILE_AUTO_BACKUP);
    EXPECT_EQ(window.Doc().m_file.autoBackup, 1);
    EXPECT_EQ(window.Env().prompt().Messages().back().text,
        "Are you sure you want to suspend automatic backup of this class?");

    window.Env().prompt().QueueAnswer(Prompt::Answer::Yes);
    window.Command(ID_FILE_AUTO_BACKUP);
    EXPECT_EQ(window.Doc().m_file.autoBackup, 0);
    EXPECT_EQ(router.State(ID_FILE_AUTO_BACKUP).checked, false);
    EXPECT_TRUE(window.Doc().IsModified());

    // Switching it back on asks nothing.
    const std::size_t asked = window.Env().prompt().Messages().size();
    window.Command(ID_FILE_AUTO_BACKUP);
    EXPECT_EQ(window.Doc().m_file.autoBackup, 1);
    EXPECT_EQ(window.Env().prompt().Messages().size(), asked);
}

TEST(GridDocumentCommands, BarButtonsAndPopUpItemsAreEnabledOnlyWhileTheirCommandCanRun)
{
    GridWindow window(ClassBuilder().Students(2).Categories(1).Build());
    window.ShowTab(1);
    // Refreshed after the change of tab, so that the buttons are compared with CanRoute for the
    // category now shown.
    window.Main().Actions().RefreshAll();
    const int bar = window.Main().ContextBar();
    // Each button is enabled exactly while its command can run, built or not; the display
    // buttons and the ID button are answered by the class and its window.
    for (int id : {int(ID_STUDENT_INFO), int(ID_ASSIGNMENT_INFO), int(IDC_WHAT_IF), int(ID_GRADING_COLOR_CODE_GRADES)})
        EXPECT_EQ(window.Frame().BarButton(bar, id)->isEnabled(), window.Frame().CanRoute(id)) << id;
    // The loop would also pass with a button and its command both disabled, so this command is
    // required outright to be available.
    EXPECT_TRUE(window.Frame().CanRoute(ID_STUDENT_INFO));
    EXPECT_TRUE(window.Frame().BarButton(bar, IDC_DISPLAY_PERCENTS)->isEnabled());
    EXPECT_TRUE(window.Frame().BarButton(bar, IDC_DISPLAY_STUDENT_IDS)->isEnabled());
    EXPECT_TRUE(window.Frame().CanRoute(ID_EDIT_COPY));
}
