/*
 * Drives the attendance dialogs the way a user would and checks both what they show and what they
 * hand back. Where the code under test opens dialogs itself, a test first queues one answer per
 * dialog in ScriptedDialogs and then makes the call that opens them. Other tests build a dialog
 * directly, work its controls and read its result without running it. Controls are found by object
 * name, a number held as text. The set-up and journal tests go on to the document, to see that the
 * answers reach it.
 */
#include "attendance/ClassAttendance.h"
#include "attendance/ui/AttendanceSetUpDialogs.h"
#include "attendance/ui/CDialogEditAttendanceCode.h"
#include "attendance/ui/CGBDialogClassMeetingDays.h"
#include "attendance/ui/CGBDialogDailyJournal.h"
#include "attendance/ui/CGBDialogEnterAttendance.h"
#include "attendance/ui/CGBDialogPrintAttendanceMonths.h"
#include "attendance/ui/DailyJournalEntry.h"
#include "document/CGDoc.h"
#include "records/CGBAttendanceCategory.h"
#include "Screenshot.h"
#include "ScriptedDialogs.h"
#include "support/ClassBuilder.h"
#include "support/TestEnvironment.h"
#include "widgets/CGBDialogCalendar.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A missing control is reported with EXPECT, which lets the test run on, so a null pointer goes
// back to the caller. A caller that dereferences the result at once depends on both the id and the
// widget type being right.
template <typename T>
T* Control(QWidget* dialog, const char* id)
{
    T* control = dialog->findChild<T*>(QLatin1String(id));
    EXPECT_TRUE(control) << id;
    return control;
}

void Click(QWidget* dialog, const char* id)
{
    if (auto* button = Control<QPushButton>(dialog, id))
        button->click();
}

// The date is captured by value because the answer runs later, when the dialog opens, and by then
// the QDate passed in may be gone.
std::function<void(QDialog*)> PickDate(const QDate& date)
{
    return [date](QDialog* dialog) {
        Control<QCalendarWidget>(dialog, "1127")->setSelectedDate(date);
        dialog->accept();
    };
}

} // namespace

TEST(AttendanceDialogs, SetUpAsksEveryQuestionAndTheAnswersBuildTheMonths)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(4).Categories(1).Assignments(1).Build();
    ClassAttendance attendance(*doc);
    QStringList titles;
    ScriptedDialogs dialogs;
    // Each lambda has its own type, so the element type is spelled out to hold them in one list.
    // They are queued in the order the questions come: start, end, meeting days, codes. They write
    // to titles by reference, so it has to outlive the call to Ask.
    for (auto answer : std::vector<std::function<void(QDialog*)>>{
        [&](QDialog* d) {
            titles << d->windowTitle();
            Control<QCalendarWidget>(d, "1127")->setSelectedDate(QDate(2024, 9, 2));
            Screenshot(*d, QStringLiteral("attendance-starting-date.png"));
            d->accept();
        },
        [&](QDialog* d) { titles << d->windowTitle(); PickDate(QDate(2025, 6, 13))(d); },
        [&](QDialog* d) {
            titles << d->windowTitle();
            // With no meeting days stored by this test, box 1147 opens ticked and box 1153
            // (Sunday) does not. Ticking 1152 is the one change made here, and it comes back below
            // as index 6 of the stored days.
            EXPECT_TRUE(Control<QCheckBox>(d, "1147")->isChecked());
            EXPECT_FALSE(Control<QCheckBox>(d, "1153")->isChecked());
            Control<QCheckBox>(d, "1152")->setChecked(true);
            Screenshot(*d, QStringLiteral("attendance-meeting-days.png"));
            Click(d, "1");
        },
        [&](QDialog* d) {
            titles << d->windowTitle();
            // Rows count from 0, so row 5 is the sixth code, "Sch Activity". Button 1059 deletes
            // it, which leaves the five codes expected in the request.
            Control<QListWidget>(d, "6000")->setCurrentRow(5);
            Click(d, "1059");
            Screenshot(*d, QStringLiteral("attendance-codes.png"));
            Click(d, "1");
        },
    })
        dialogs.Answer(answer);
    const auto request = AttendanceSetUpDialogs::Ask(attendance, QDate(2024, 3, 5), nullptr);
    ASSERT_TRUE(request);
    EXPECT_EQ(titles, QStringList({"Set Starting Date", "Set Ending Date", "Class Meeting Days",
        "Set Attendance Codes"}));
    EXPECT_EQ(request->start, QDate(2024, 9, 2));
    EXPECT_EQ(request->end, QDate(2025, 6, 13));
    // The codes are optional in the request, so their presence is asserted before they are
    // dereferenced.
    ASSERT_TRUE(request->codes);
    EXPECT_EQ(request->codes->size(), 5);
    EXPECT_FALSE(request->codes->contains(QStringLiteral("Sch Activity")));

    // Ask only collects the answers; Apply is what changes the class. September 2024 to June 2025
    // gives 4 + 6 = 10 months.
    ASSERT_EQ(AttendanceSetUpOperation::Apply(attendance, *request, env.prompt(), &env.profile()), AttendanceOutcome::Done);
    EXPECT_EQ(attendance.MonthCount(), 10);
    EXPECT_TRUE(attendance.StoredMeetingDays()[6]); // Saturday
    EXPECT_EQ(doc->m_attendance.codes.size(), 5);
}

TEST(AttendanceDialogs, CancelledDatesEndTheQuestionsAndUnansweredOnesKeepWhatWasThere)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(2).Categories(1).Assignments(1).Build();
    // Index 0 is Sunday and index 6 Saturday. A weekend-only class differs from the ticks a new
    // class gets, so the dialog can only show these days by reading the stored ones.
    doc->m_attendance.meetingDays = {1, 0, 0, 0, 0, 0, 1};
    ClassAttendance attendance(*doc);

    ScriptedDialogs dialogs;
    // The starting date is accepted and the ending date cancelled, which yields no request at all,
    // not one with half the dates.
    dialogs.Answer([](QDialog* d) { d->accept(); });
    dialogs.Answer([](QDialog* d) { d->reject(); });
    EXPECT_FALSE(AttendanceSetUpDialogs::Ask(attendance, QDate(2024, 3, 5), nullptr));

    for (auto answer : std::vector<std::function<void(QDialog*)>>{
        PickDate(QDate(2024, 3, 1)),
        [](QDialog* d) { d->accept(); }, // no new pick: the first pick stays
        [](QDialog* d) {
            EXPECT_TRUE(Control<QCheckBox>(d, "1153")->isChecked()); // the stored Sunday
            EXPECT_FALSE(Control<QCheckBox>(d, "1147")->isChecked());
            d->reject();
        },
        [](QDialog* d) { d->reject(); },
    })
        dialogs.Answer(answer);
    // The date passed to Ask is March 5, yet the untouched second calendar must return March 1,
    // the day picked in the first.
    const auto request = AttendanceSetUpDialogs::Ask(attendance, QDate(2024, 3, 5), nullptr);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->start, QDate(2024, 3, 1));
    EXPECT_EQ(request->end, QDate(2024, 3, 1));
    // Cancelling the meeting days or the codes does not cancel the request. Their optionals stay
    // empty, which is how the request says to keep what the class has.
    EXPECT_FALSE(request->meetingDays);
    EXPECT_FALSE(request->codes);

    CGBDialogCalendar calendar;
    dialogs.Answer([](QDialog* d) { d->accept(); });
    DialogRunner::Exec(calendar);
    EXPECT_FALSE(calendar.Picked());
}

TEST(AttendanceDialogs, ChangeCodesEditsAddsAndDeletesTheWorkingCopy)
{
    TestEnvironment env;
    ScriptedDialogs dialogs;
    CGBDialogEnterAttendance dialog({QStringLiteral("Exc Abs"), QStringLiteral("Unexc Abs")});
    auto* list = Control<QListWidget>(&dialog, "6000");
    EXPECT_EQ(list->currentRow(), 0);

    // Clearing the selection does not move the list's current row, so the refusals below show that
    // the buttons go by the selected item.
    list->clearSelection();
    Click(&dialog, "1057");
    Click(&dialog, "1059");
    ASSERT_EQ(env.prompt().Messages().size(), 2u);
    EXPECT_EQ(env.prompt().Messages()[0].text, CGBDialogEnterAttendance::kSelectCode);

    list->setCurrentRow(1);
    // The answer is queued before the click because the click itself opens the code dialog.
    dialogs.Answer([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Attendance Code"));
        auto* edit = Control<QLineEdit>(d, "1028");
        EXPECT_EQ(edit->text(), QStringLiteral("Unexc Abs"));
        // A QLineEdit cuts text set on it to its maximum length. All 38 characters must come back,
        // so the field may not have a shorter limit.
        edit->setText(QStringLiteral("Absent Without A Note From Home At All"));
        d->accept();
    });
    Click(&dialog, "1057");
    dialogs.Answer([](QDialog* d) { d->accept(); }); // an empty code is a code
    Click(&dialog, "1058");
    // The typed text is dropped when the dialog is rejected, so the list stays at three codes.
    dialogs.Answer([](QDialog* d) {
        Control<QLineEdit>(d, "1028")->setText(QStringLiteral("Dropped"));
        d->reject();
    });
    Click(&dialog, "1058");
    EXPECT_EQ(dialog.Codes(),
        QStringList({"Exc Abs", "Absent Without A Note From Home At All", ""}));
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Absent Without A Note From Home At All"));

    list->setCurrentRow(0);
    Click(&dialog, "1059");
    EXPECT_EQ(dialog.Codes(), QStringList({"Absent Without A Note From Home At All", ""}));
    EXPECT_EQ(list->count(), 2);
}

TEST(AttendanceDialogs, MeetingDaysDialogShowsItsTextsAndReturnsTheChecks)
{
    // The braces set every day to false, so Wednesday is the only day ticked when the dialog
    // opens.
    MeetingDays days{};
    days[3] = true; // Wednesday
    CGBDialogClassMeetingDays dialog(days);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Class Meeting Days"));
    EXPECT_EQ(Control<QPushButton>(&dialog, "1")->text(), QStringLiteral("NEXT >>"));
    EXPECT_EQ(Control<QCheckBox>(&dialog, "1149")->text(), QStringLiteral("Wednesday"));
    EXPECT_TRUE(Control<QCheckBox>(&dialog, "1149")->isChecked());
    Control<QCheckBox>(&dialog, "1153")->setChecked(true);
    MeetingDays expected = days;
    expected[0] = true;
    EXPECT_EQ(dialog.Result(), expected);
    // Without a name, findChild returns the first label it meets, so this depends on no other
    // label coming before the instruction text.
    EXPECT_TRUE(dialog.findChild<QLabel*>()->text() == QStringLiteral("Check the days your class meets."));
}

TEST(AttendanceDialogs, JournalEntryKeepsItsLinesAndPrintAcceptsIt)
{
    CGBDialogDailyJournal dialog({QStringLiteral("Journal entry for Monday, 09/02/24"),
        QStringLiteral("First line\r\nSecond line"), false});
    EXPECT_EQ(Control<QLabel>(&dialog, "1154")->text(), QStringLiteral("Journal entry for Monday, 09/02/24"));
    // The entry is kept with \r\n line ends while the text widget works with \n. Result has to
    // turn them back, including the break added by appendPlainText.
    auto* text = Control<QPlainTextEdit>(&dialog, "1155");
    EXPECT_EQ(text->toPlainText(), QStringLiteral("First line\nSecond line"));
    text->appendPlainText(QStringLiteral("Third"));
    // Button 1126 accepts the dialog and also sets the print flag, which went in as false.
    Click(&dialog, "1126");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const CGBDialogDailyJournal::Entry entry = dialog.Result();
    EXPECT_TRUE(entry.print);
    EXPECT_EQ(entry.entry, QStringLiteral("First line\r\nSecond line\r\nThird"));
}

TEST(AttendanceDialogs, PrintMonthsOffersEveryMonthAndNamesOrNumbers)
{
    CGBDialogPrintAttendanceMonths dialog({QStringLiteral("September"), QStringLiteral("October"),
        QStringLiteral("November")});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Print Attendance Month"));
    EXPECT_TRUE(Control<QRadioButton>(&dialog, "1046")->isChecked());
    CGBDialogPrintAttendanceMonths::Choice choice = dialog.Result();
    EXPECT_EQ(choice.months, (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(choice.printNumbers);

    // The month boxes are numbered from 5000 in list order, so 5000 and 5002 are September and
    // November, entries 0 and 2 of the result.
    Control<QCheckBox>(&dialog, "5000")->setChecked(true);
    Control<QCheckBox>(&dialog, "5002")->setChecked(true);
    Control<QRadioButton>(&dialog, "1047")->setChecked(true);
    choice = dialog.Result();
    EXPECT_EQ(choice.months, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(choice.printNumbers);
    EXPECT_FALSE(Control<QRadioButton>(&dialog, "1046")->isChecked());
    Screenshot(dialog, QStringLiteral("attendance-print-months.png"));
}

TEST(AttendanceDialogs, DailyJournalStoresTheEntryOfTheSelectedDay)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(2).Categories(1).Assignments(1).Build();
    ClassAttendance attendance(*doc);
    AttendanceSetUpOperation::Apply(attendance, {QDate(2024, 9, 2), QDate(2024, 9, 30), std::nullopt, std::nullopt},
        env.prompt(), &env.profile());
    // The flag is cleared after the set-up so that the check further down sees only what the
    // journal edit does.
    doc->SetModified(false, false);
    ScriptedDialogs dialogs;

    // No answer is queued yet: a missing month or day has to be refused with a message before a
    // dialog opens.
    EXPECT_FALSE(DailyJournalEntry::Edit(attendance, -1, 3, nullptr));
    EXPECT_FALSE(DailyJournalEntry::Edit(attendance, 0, std::nullopt, nullptr));
    ASSERT_EQ(env.prompt().Messages().size(), 2u);
    EXPECT_EQ(env.prompt().Messages()[0].text, DailyJournalEntry::kSelectMonth);
    EXPECT_EQ(env.prompt().Messages()[1].text, DailyJournalEntry::kSelectDate);

    dialogs.Answer([](QDialog* d) {
        EXPECT_EQ(Control<QLabel>(d, "1154")->text(), QStringLiteral("Journal entry for Thursday, 09/05/24"));
        Control<QPlainTextEdit>(d, "1155")->setPlainText(QStringLiteral("Fire drill"));
        Click(d, "1");
    });
    // The return value tells whether printing was asked for, not whether the entry was stored.
    // Button 1 stores the text and gives false, button 1126 stores it and gives true. Column 3 is
    // Thursday the 5th, as column 0 is Monday the 2nd.
    EXPECT_FALSE(DailyJournalEntry::Edit(attendance, 0, 3, nullptr));
    EXPECT_EQ(attendance.Month(0)->DayColumn(3)->m_extraText, QStringLiteral("Fire drill"));
    EXPECT_TRUE(doc->IsModified());

    dialogs.Answer([](QDialog* d) {
        EXPECT_EQ(Control<QPlainTextEdit>(d, "1155")->toPlainText(), QStringLiteral("Fire drill"));
        Control<QPlainTextEdit>(d, "1155")->setPlainText(QStringLiteral("Fire drill at ten"));
        Click(d, "1126");
    });
    EXPECT_TRUE(DailyJournalEntry::Edit(attendance, 0, 3, nullptr));
    EXPECT_EQ(attendance.Month(0)->DayColumn(3)->m_extraText, QStringLiteral("Fire drill at ten"));
}
