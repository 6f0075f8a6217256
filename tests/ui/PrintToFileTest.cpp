#include "GridWindow.h"
#include "PrintAnswers.h"
#include "ScriptedDialogs.h"
#include "bench/ClassGenerator.h"
#include "document/CGDoc.h"
#include "resources/CommandIds.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/PdfText.h"

#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The print commands whose print dialog the teacher answers with a file: the grid
// printing and the report printing. A dialog of choices comes first.
struct PrintCommand {
    const char* name;
    int id;
    const char* choice; // the button checked in the first dialog; none keeps its default
};

const PrintCommand kCommands[] = {
    {"Print Grade Summary", ID_PRINT_GRADE_SUMMARY, nullptr},
    {"Print Student Information", ID_PRINT_STUDENT_INFORMATION, "1030"}, // every student
};

void RunPrint(GridWindow& window, const PrintCommand& command, const QString& pdf)
{
    ScriptedDialogs dialogs;
    dialogs.Answer([&command](QDialog* dialog) {
        if (command.choice)
            dialog->findChild<QRadioButton*>(QString::fromLatin1(command.choice))->setChecked(true);
        dialog->accept();
    });
    PrintTo(dialogs, pdf);
    window.Command(command.id);
}

} // namespace

// A print to a file that the disk cannot hold whole is reported, and the file printed
// before stays as it was, with no part of the new one beside it. The printer prints whole
// documents again once the disk has room.
TEST(PrintToFile, ADocumentTheDiskCannotHoldLeavesTheEarlierFileAndIsReported)
{
    constexpr rlim_t kDiskRoom = 8 * 1024;
    GridWindow window(ClassGenerator::Generate({.students = 60, .categories = 2, .assignments = 3}));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    for (const PrintCommand& command : kCommands) {
        SCOPED_TRACE(command.name);
        QFile::remove(pdf);
        RunPrint(window, command, pdf);
        ASSERT_GT(QFile(pdf).size(), qint64(kDiskRoom)) << "the document must not fit";
        const QByteArray earlier = FileBytes(pdf);
        const int pages = PdfPageCount(pdf);
        const QString lastPage = PdfPageText(pdf, pages);
        const int messages = window.Messages();
        {
            const FileSizeLimit disk(kDiskRoom);
            RunPrint(window, command, pdf);
        }
        EXPECT_EQ(FileBytes(pdf), earlier);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("printed.pdf")});
        ASSERT_EQ(window.Messages(), messages + 1);
        EXPECT_EQ(window.Env().prompt().Messages().back().text,
            QStringLiteral("The printed document could not be written as \"%1\".\n\n"
                           "The printer could not write the whole document.")
                .arg(QDir::toNativeSeparators(pdf)));

        RunPrint(window, command, pdf);
        EXPECT_EQ(window.Messages(), messages + 1);
        EXPECT_EQ(PdfPageCount(pdf), pages);
        EXPECT_EQ(PdfPageText(pdf, pages), lastPage);
    }
}
