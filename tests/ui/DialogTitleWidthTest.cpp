#include "setup/ui/CGBDialogCountMissingAssignments.h"
#include "setup/ui/CGBDialogEnterStudentInfo.h"
#include "setup/ui/CGBDialogGradingSystem.h"
#include "setup/ui/CGBDialogSetupDone.h"
#include "setup/ui/CGBOpenDialog.h"
#include "shell/CGBDialogTeacherNames.h"
#include "widgets/DialogTitleWidth.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A dialog whose contents are far narrower than its title.
std::unique_ptr<QDialog> SmallDialog(const QString& title)
{
    auto dialog = std::make_unique<QDialog>();
    dialog->setWindowTitle(title);
    (new QVBoxLayout(dialog.get()))->addWidget(new QLabel(QStringLiteral("OK?"), dialog.get()));
    return dialog;
}

} // namespace

// Every dialog shown, the new-class wizard's pages and the message boxes among them, is at
// least as wide as its title, also after its title changes.
TEST(DialogTitleWidth, EveryDialogShowsItsWholeTitle)
{
    QObject owner;
    DialogTitleWidth::Install(owner);
    const QString longTitle = QStringLiteral("Print Monthly Attendance For Every Student Of The Class");
    const std::function<std::unique_ptr<QDialog>()> makers[] = {
        [] { return std::make_unique<CGBOpenDialog>(ClassDataForm{}); },
        [] { return std::make_unique<CGBDialogGradingSystem>(false); },
        [] { return std::make_unique<CGBDialogCountMissingAssignments>(QStringLiteral("Count them?"), false); },
        [] { return std::make_unique<CGBDialogSetupDone>(); },
        [] { return std::make_unique<CGBDialogEnterStudentInfo>(); },
        [] { return std::make_unique<CGBDialogTeacherNames>(TeacherNames{}); },
        [longTitle] { return SmallDialog(longTitle); },
        [longTitle] {
            auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, longTitle, QStringLiteral("No."));
            return std::unique_ptr<QDialog>(std::move(box));
        },
    };
    for (const auto& make : makers) {
        const std::unique_ptr<QDialog> dialog = make();
        dialog->show();
        QApplication::processEvents();
        EXPECT_GE(dialog->width(), DialogTitleWidth::TitleWidth(*dialog)) << dialog->windowTitle().toStdString();
    }

    const std::unique_ptr<QDialog> renamed = SmallDialog(QStringLiteral("Hi"));
    renamed->show();
    QApplication::processEvents();
    const int before = renamed->width();
    renamed->setWindowTitle(longTitle);
    QApplication::processEvents();
    EXPECT_GT(renamed->width(), before);
    EXPECT_GE(renamed->width(), DialogTitleWidth::TitleWidth(*renamed));
}

// Without the filter a small dialog with a long title is narrower than the title: the test
// above measures something.
TEST(DialogTitleWidth, ASmallDialogIsNarrowerThanItsTitleByItself)
{
    const std::unique_ptr<QDialog> dialog = SmallDialog(QStringLiteral("Print Monthly Attendance For Every Student Of The Class"));
    dialog->show();
    QApplication::processEvents();
    EXPECT_LT(dialog->width(), DialogTitleWidth::TitleWidth(*dialog));
}

// The title bar shows a dialog's title with the program's name after it: the dialog is wide
// enough for both in the bar's bold font, with the bar's icon and buttons beside them.
TEST(DialogTitleWidth, TheProgramsNameAfterTheTitleFitsToo)
{
    const QString before = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Marklow Rudodiruv"));
    QObject owner;
    DialogTitleWidth::Install(owner);
    for (const QString& title : {QStringLiteral("Grading Periods"), QStringLiteral("Teacher and School"),
             QStringLiteral("Set Deficiency Cut-off"), QStringLiteral("Select Students")}) {
        const std::unique_ptr<QDialog> dialog = SmallDialog(title);
        dialog->show();
        QApplication::processEvents();
        const QString shown = title + QStringLiteral(" \u2014 Marklow Rudodiruv");
        EXPECT_EQ(DialogTitleWidth::ShownTitle(*dialog), shown);
        QFont bold = dialog->font();
        bold.setBold(true);
        const int bar = dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, dialog.get());
        EXPECT_GE(dialog->width(), QFontMetrics(bold).horizontalAdvance(shown) + 4 * bar) << title.toStdString();
    }
    // A title that already ends with the program's name gets it once.
    const std::unique_ptr<QDialog> named = SmallDialog(QStringLiteral("Marklow Rudodiruv"));
    EXPECT_EQ(DialogTitleWidth::ShownTitle(*named), QStringLiteral("Marklow Rudodiruv"));
    QGuiApplication::setApplicationDisplayName(before);
}
