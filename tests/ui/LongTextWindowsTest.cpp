/*
 * Shows dialogs with extremely long names, messages, titles and headings, and measures them
 * against the screen they appear on. Each dialog is shown and the event loop run once before its
 * geometry is read. The checks cover the outer width, the place of the buttons and whether the
 * start of the text can still be found.
 */
#include "Screenshot.h"
#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "net/mail/ui/MailStudentsDialog.h"
#include "net/web/WebUploads.h"
#include "net/web/ui/CGBDialogTeacherWebSignUp.h"
#include "net/web/ui/CGBDialogUploadStudentReports.h"
#include "net/web/ui/CGBDialogWebDelete.h"
#include "net/web/ui/CGBDialogWebDeleteStudentReport.h"
#include "exchange/ui/CGBExportCategories.h"
#include "reports/PrintCategoriesChoice.h"
#include "reports/ui/CGBDialogPrintCategories.h"
#include "support/ClassBuilder.h"
#include "widgets/DialogTitleWidth.h"
#include "widgets/RunResultsDialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// 64 KB of a name or a message, without a blank to wrap at, or with blanks every few words.
const QString kLong = QStringLiteral("Start") + QString(65536, QLatin1Char('x'));
// Comes to 6 + 13 * 5000 = 65006 characters, against 65541 for the text without blanks. The two
// starts differ, which lets the label check below recognise either.
const QString kLongWords = QStringLiteral("Start ") + QStringLiteral("refused word ").repeated(5000);

} // namespace

// A window that lists a 64 KB name or message is no wider than the screen, its buttons
// within it, and shows the text's start.
TEST(LongTextWindows, NoWindowIsWiderThanTheScreen)
{
    for (const QString& text : {kLong, kLongWords}) {
        // A fresh class for each text, with the long name on the middle student so that ordinary
        // names stand around it.
        auto doc = ClassBuilder().Students(3).Build();
        doc->m_students[1]->m_name = text;
        PrintCategoriesChoice categories;
        categories.rows = {{QStringLiteral("Quizzes"), 3, true}, {text, 2, false}};
        const std::vector<MailSteps::StudentRow> rows = {{0, QStringLiteral("Ann"), QStringLiteral("ann@home.test"), true},
            {1, text, text, true}};
        const std::vector<const ReportKind*> offered = WebUploads::SubjectKinds(false);
        // Functions rather than finished dialogs, so that only one dialog exists at a time. They
        // capture by reference: the class, the rows and the choices must outlive the loop below.
        const std::function<std::unique_ptr<QDialog>()> windows[] = {
            [&] { return std::make_unique<RunResultsDialog>(RunResultsDialog::Lists{{text}, {text}, {text}, text}); },
            [&] { return std::make_unique<CGBDialogUploadStudentReports>(*doc, offered); },
            [&] { return std::make_unique<CGBDialogWebDelete>(QStringLiteral("Delete these:"), *doc); },
            [&] { return std::make_unique<CGBDialogWebDeleteStudentReport>(*doc, offered); },
            [&] { return std::make_unique<MailStudentsDialog>(MailStudentsDialog::ReportsDesign({QStringLiteral("Report")}), rows); },
            [&] { return std::make_unique<CGBExportCategories>(categories); },
            [&] { return std::make_unique<CGBDialogPrintCategories>(categories); },
        };
        for (const auto& make : windows) {
            const std::unique_ptr<QDialog> dialog = make();
            dialog->show();
            // Lets the pending show and layout events run; sizes read earlier might not be the
            // final ones.
            QApplication::processEvents();
            // The text's length is part of the file name, which keeps the pictures of the two
            // rounds apart.
            Screenshot(*dialog, QStringLiteral("long-text-%1-%2.png").arg(text.size()).arg(dialog->windowTitle()));
            const int screen = dialog->screen()->availableGeometry().width();
            const std::string title = dialog->windowTitle().toStdString();
            // The frame geometry counts the window's borders too, which the dialog's own width
            // leaves out.
            EXPECT_LE(dialog->frameGeometry().width(), screen) << title;
            // Maps the button's right edge into the dialog: a button 80 wide at x = 300 gives 380,
            // which must not exceed the dialog's width.
            for (const QPushButton* button : dialog->findChildren<QPushButton*>())
                EXPECT_LE(button->mapTo(dialog.get(), QPoint(button->width(), 0)).x(), dialog->width()) << title;
            // One label is enough, at whatever depth. A label whose text was shortened at the end
            // still passes, one that lost its start does not.
            bool started = false;
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                started = started || label->text().startsWith(QStringLiteral("Startxx"))
                          || label->text().startsWith(QStringLiteral("Start refused"));
            EXPECT_TRUE(started) << title;
        }
    }
}

// A dialog is widened to show its title, but never past the screen.
TEST(LongTextWindows, ALongTitleWidensADialogNoWiderThanTheScreen)
{
    // Declared before the dialog and so destroyed after it; the title handling is installed before
    // the dialog is shown.
    QObject owner;
    DialogTitleWidth::Install(owner);
    QDialog dialog;
    dialog.setWindowTitle(kLong);
    dialog.show();
    QApplication::processEvents();
    EXPECT_LE(dialog.frameGeometry().width(), dialog.screen()->availableGeometry().width());
}

// A heading in a read-only field shows whole when it is a sentence, and its start when it
// is longer than the field.
TEST(LongTextWindows, AReadOnlyFieldShowsTheStartOfItsText)
{
    const QString sentence = QStringLiteral("Change web information for Margaret O'Connell-Whitfield.");
    for (const QString& heading : {sentence, kLongWords}) {
        CGBDialogTeacherWebSignUp dialog(heading, QStringLiteral("moc@school.example"));
        dialog.show();
        QApplication::processEvents();
        const QLineEdit* field = dialog.findChild<QLineEdit*>(QStringLiteral("1136"));
        ASSERT_NE(field, nullptr);
        // A line edit scrolls to keep its cursor in view, and setting a text leaves the cursor at
        // the end. At position 0 the field shows the start.
        EXPECT_EQ(field->cursorPosition(), 0);
        // Only the sentence has to fit whole; the 65006 characters could not do so within the
        // screen width required below.
        if (heading == sentence) {
            EXPECT_GE(field->contentsRect().width(), field->fontMetrics().horizontalAdvance(sentence));
        }
        EXPECT_LE(dialog.frameGeometry().width(), dialog.screen()->availableGeometry().width());
    }
}
