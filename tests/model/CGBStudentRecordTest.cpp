/*
 * Exercises a student record on its own and together with a document: the exact bytes it stores,
 * the editing of its name, its field limits, its dated attendance marks, its tab-separated
 * transfer text and its reduction to a blank copy. SmallStudent gives the storage, transfer and
 * blank-copy tests a common starting record, while Mark builds dated marks from text and MarkTexts
 * flattens them for comparison. Where a document is attached to the record, a RecordingWindow
 * observes it and counts the change notices. Attendance dates need care, because the record's own
 * bytes leave them out while the transfer text carries them.
 */
#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "model/FormatHelpers.h"
#include "model/TransferText.h"
#include "platform/EnglishDate.h"
#include "support/RecordBytes.h"
#include "support/RecordingWindow.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// The expectation does not end the test, so a date that cannot be read is reported with its text
// and a null pointer still goes to the caller.
std::unique_ptr<CGBAttendanceRecord> Mark(const char* longDate, const char* code)
{
    auto mark = CGBAttendanceRecord::FromLongDate(QString::fromLatin1(longDate), QString::fromLatin1(code));
    EXPECT_TRUE(mark) << longDate;
    return mark;
}

// A student with every stored field set.
CGBStudentRecord SmallStudent()
{
    CGBStudentRecord s;
    s.m_commentFlags = {1, 0};
    s.m_attendance.push_back(Mark("May 05, 2009", "A"));
    s.m_seat = 3;
    s.m_privateComments = QStringLiteral("p");
    s.SetName(QStringLiteral("Lee, Ann"));
    s.EndEdit();
    s.SetIdNumber(QStringLiteral("42"));
    s.m_average = 87.5f;
    s.m_phone = QStringLiteral("555");
    s.m_yearInSchool = QStringLiteral("9");
    s.m_secondLanguage = 1;
    return s;
}

// Reads through every mark pointer, so the list must hold no null entry.
QStringList MarkTexts(const CGBStudentRecord& s)
{
    QStringList out;
    for (const auto& mark : s.m_attendance)
        out << mark->m_longDate + QLatin1Char('=') + mark->m_code;
    return out;
}

} // namespace

TEST(CGBStudentRecord, LayoutInFieldOrder)
{
    CGBStudentRecord s = SmallStudent();
    // Numbers are little-endian and strings carry a length byte. The first object of a class is
    // preceded by ffff, a zero word and the length of the class name, such as 1000 for the 16
    // letters of CGBStudentRecord. The name limit 35 appears as 2300 and the average 87.5 as
    // 0000af42.
    const QByteArray expected = Hex("ffff00001000") + QByteArray("CGBStudentRecord")
        + Hex("0200" "0100" "0000")                                           // comment switches
        + Hex("0100" "ffff00001300") + QByteArray("CGBAttendanceRecord") + Hex("0141" "00") // one mark: code, empty text
        + Hex("2300" "00" "00000000" "0300" "0800")                           // limit, archived, spare, seat, length
        + Hex("0170" "08") + QByteArray("Lee, Ann") + Hex("02") + QByteArray("42") // private comments, name, ID
        + Hex("2a000000" "00" "0000af42")                                     // ID value, reserved text, average
        + Hex("03") + QByteArray("555") + Hex("0139" "01");                   // phone, year, second language
    EXPECT_EQ(ObjectBytes(s), expected);
    auto copy = ExpectByteRoundTrip(s);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_name, QStringLiteral("Lee, Ann"));
    EXPECT_EQ(copy->m_attendance[0]->m_code, QStringLiteral("A"));
    // The mark's date travels in the class file's attendance block, not here.
    EXPECT_EQ(copy->m_attendance[0]->m_longDate, QString());
}

TEST(CGBStudentRecord, NullAttendanceMarkFailsTheLoad)
{
    // Writing accepts the null mark; the reader throws instead of delivering a student whose list
    // has a hole in it.
    CGBStudentRecord s = SmallStudent();
    s.m_attendance.push_back(nullptr);
    const QByteArray bytes = ObjectBytes(s);
    Archive in(bytes, ClassFileRegistry());
    EXPECT_THROW(in.ReadOwned<CGBStudentRecord>(), ArchiveException);
}

TEST(CGBStudentRecord, NameCellEditing)
{
    TestEnvironment env;
    // Declared before the document that reports to it, so the window is destroyed after the
    // document.
    RecordingWindow pane;
    CGDoc doc{AppState::Global()};
    doc.SetObserver(&pane);

    CGBStudentRecord s;
    s.SetDocument(&doc);
    s.SetName(QString(40, QLatin1Char('x')));
    EXPECT_EQ(s.m_name.size(), 35);
    EXPECT_EQ(s.m_nameLength, 35);
    s.TypeNameChar(QLatin1Char('y')); // a 36th character is refused
    EXPECT_EQ(s.m_name, QString(35, QLatin1Char('x')));
    // Character 8 is backspace, which TypeNameChar treats as a deletion: 35 becomes 34.
    s.TypeNameChar(QChar(8));
    EXPECT_EQ(s.m_nameLength, 34);

    // EndEdit fixes the 34-character name as the state CancelEdit restores; the Clear and the
    // typed Z after it are both undone.
    s.EndEdit();
    s.Clear();
    s.BackspaceName(); // nothing on an empty name
    EXPECT_EQ(s.m_nameLength, 0);
    s.TypeNameChar(QLatin1Char('Z'));
    EXPECT_EQ(s.m_name, QStringLiteral("Z"));
    s.CancelEdit(); // back to the name before Clear
    EXPECT_EQ(s.m_name.size(), 34);
    EXPECT_EQ(s.m_nameLength, 34);
    EXPECT_GT(pane.modified, 0);

    s.m_editable = 0;
    // With m_editable at 0, typing, backspace and Clear must neither alter the name nor send a
    // notice, hence the count taken beforehand.
    const int told = pane.modified;
    s.TypeNameChar(QLatin1Char('q'));
    s.TypeNameChar(QChar(8));
    s.Clear();
    EXPECT_EQ(s.m_name.size(), 34);
    EXPECT_EQ(pane.modified, told);

    s.m_maxNameLength = -1; // a damaged limit keeps nothing rather than everything
    // SetName still acts here although m_editable is 0: that switch holds back the editing calls,
    // not this setter.
    s.SetName(QStringLiteral("Lee, Ann"));
    EXPECT_EQ(s.m_name, QString());
}

TEST(CGBStudentRecord, FieldLimitsAndIdValue)
{
    CGBStudentRecord s;
    s.SetIdNumber(QString(20, QLatin1Char('7')));
    EXPECT_EQ(s.m_idNumber.size(), 18);
    // Leading zeros do not matter to the numeric value, so 00123 gives 123, while an ID that is
    // not wholly a number, or is empty, gives 0.
    for (auto [id, value] : {std::pair{"00123", 123}, std::pair{"A-17", 0}, std::pair{"", 0}}) {
        s.SetIdNumber(QString::fromLatin1(id));
        EXPECT_EQ(s.m_idValue, value) << id;
    }
    s.SetPhone(QString(30, QLatin1Char('5')));
    EXPECT_EQ(s.m_phone.size(), 25);
    s.SetPhone(QStringLiteral("555-1234"));
    EXPECT_EQ(s.m_phone, QStringLiteral("555-1234"));
    s.SetYearInSchool(QString(20, QLatin1Char('y')));
    EXPECT_EQ(s.m_yearInSchool.size(), 15);
    s.SetAverageText(QStringLiteral("87.5%"));
    EXPECT_FLOAT_EQ(s.m_average, 87.5f);
    s.SetAverageText(QStringLiteral("E"));
    EXPECT_EQ(s.m_average, 0.0f);
}

TEST(CGBStudentRecord, ArchivingMarksTheNameOnce)
{
    CGBStudentRecord s;
    // An @ already inside the name is removed when archiving puts its own in front, so the length
    // stays 9 and the later return from the archive leaves no @ behind.
    s.SetName(QStringLiteral("Lee, @Ann"));
    s.SetArchived(true);
    EXPECT_EQ(s.m_name, QStringLiteral("@Lee, Ann"));
    EXPECT_EQ(s.m_nameLength, 9);
    s.SetArchived(true);
    EXPECT_EQ(s.m_name, QStringLiteral("@Lee, Ann"));
    s.SetArchived(false);
    EXPECT_EQ(s.m_name, QStringLiteral("Lee, Ann"));
    EXPECT_EQ(s.m_archived, 0);
    s.m_name = QStringLiteral("@Kept");
    s.SetArchived(false); // not archived: nothing changes
    EXPECT_EQ(s.m_name, QStringLiteral("@Kept"));
}

TEST(CGBStudentRecord, MarksStayInDateOrderAndMergeByDay)
{
    TestEnvironment env;
    RecordingWindow pane;
    CGDoc doc{AppState::Global()};
    doc.SetObserver(&pane);

    CGBStudentRecord s;
    s.SetDocument(&doc);
    // The marks arrive out of order on purpose. Two share March 05, and the second joins its code
    // to the first with a space instead of adding an entry.
    s.AddAttendance(Mark("March 10, 2024", "A"));
    s.AddAttendance(Mark("March 02, 2024", "B"));
    s.AddAttendance(Mark("March 05, 2024", "Exc Abs"));
    s.AddAttendance(Mark("March 05, 2024", "Unexc Tardy"));
    // A mark known only by its text is placed by its long date as well.
    auto textOnly = std::make_unique<CGBAttendanceRecord>();
    textOnly->m_longDate = QStringLiteral("March 04, 2024");
    textOnly->m_code = QStringLiteral("C");
    s.AddAttendance(std::move(textOnly));
    s.AddAttendance(nullptr);

    EXPECT_EQ(MarkTexts(s),
        QStringList({QStringLiteral("March 02, 2024=B"), QStringLiteral("March 04, 2024=C"),
            QStringLiteral("March 05, 2024=Exc Abs Unexc Tardy"), QStringLiteral("March 10, 2024=A")}));
    // Five calls changed the list, the merge among them; the null mark sends no notice.
    EXPECT_EQ(pane.modified, 5);

    EXPECT_EQ(s.FindAttendance(QStringLiteral("March 05, 2024"))->m_code, QStringLiteral("Exc Abs Unexc Tardy"));
    EXPECT_EQ(s.FindAttendance(QStringLiteral("march 05, 2024")), nullptr);
    s.RemoveAttendance(QStringLiteral("March 05, 2024"));
    s.RemoveAttendance(QStringLiteral("June 01, 2024"));
    EXPECT_EQ(s.m_attendance.size(), 3u);
    EXPECT_EQ(s.FindAttendance(QStringLiteral("March 05, 2024")), nullptr);
}

TEST(CGBStudentRecord, WebIdAndParentEmails)
{
    CGBStudentRecord s;
    // GetWebId trims the ID number and stores the trimmed text back, so this getter changes its
    // object. Once a second e-mail is present, that takes precedence over the ID.
    s.m_idNumber = QStringLiteral("  42 ");
    EXPECT_EQ(s.GetWebId(), QStringLiteral("42"));
    EXPECT_EQ(s.m_idNumber, QStringLiteral("42"));
    s.m_email2 = QStringLiteral(" second@school.org");
    EXPECT_EQ(s.GetWebId(), QStringLiteral("second@school.org"));

    // This text has a dot and an @, but no dot after the @, and does not count as an address. Its
    // output keeps the old content, and the second address stays in the second output instead of
    // moving up.
    s.m_email = QStringLiteral("no.address@here");
    QString first = QStringLiteral("kept");
    QString second;
    EXPECT_EQ(s.GetParentEmails(first, second), 1);
    EXPECT_EQ(first, QStringLiteral("kept"));
    EXPECT_EQ(second, QStringLiteral("second@school.org"));
    s.m_archived = 1;
    second.clear();
    EXPECT_EQ(s.GetParentEmails(first, second), 0);
    EXPECT_EQ(second, QString());
}

TEST(CGBStudentRecord, UncheckedIndexesDoNothing)
{
    CGBStudentRecord s;
    s.m_commentFlags = {0, 1};
    EXPECT_EQ(s.CommentFlag(1), 1);
    EXPECT_EQ(s.CommentFlag(34), 0);
    EXPECT_EQ(s.CommentFlag(-1), 0);
    s.SetCommentFlag(34, 1);
    s.SetCommentFlag(-1, 1);
    s.SetCommentFlag(0, 1);
    EXPECT_EQ(s.m_commentFlags, (std::vector<std::int16_t>{1, 1}));

    EXPECT_EQ(s.GetTermAverage(0, 0), QString()); // no list: nothing is created
    EXPECT_TRUE(s.m_termAverages.empty());
    // Setting entry 2 of list 1 creates list 0 as well and pads list 1 with two empty strings; a
    // negative list index is ignored.
    s.SetTermAverage(QStringLiteral("91.0%"), 1, 2);
    s.SetTermAverage(QStringLiteral("x"), -1, 0);
    ASSERT_EQ(s.m_termAverages.size(), 2u);
    EXPECT_EQ(s.m_termAverages[0]->m_strings, QStringList());
    EXPECT_EQ(s.m_termAverages[1]->m_strings, QStringList({QString(), QString(), QStringLiteral("91.0%")}));
    EXPECT_EQ(s.GetTermAverage(1, 2), QStringLiteral("91.0%"));
    EXPECT_EQ(s.GetTermAverage(1, 3), QString()); // just past the end: an empty entry is added
    EXPECT_EQ(s.m_termAverages[1]->m_strings.size(), 4);
    EXPECT_EQ(s.GetTermAverage(1, 9), QString()); // further out: nothing changes
    EXPECT_EQ(s.GetTermAverage(1, -1), QString());
    EXPECT_EQ(s.m_termAverages[1]->m_strings.size(), 4);
    s.m_termAverages[0].reset(); // a null list read from a file
    EXPECT_EQ(s.GetTermAverage(0, 0), QString());
}

TEST(CGBStudentRecord, TransferTextFieldsInOrder)
{
    CGBStudentRecord s = SmallStudent();
    s.m_reportComments = QStringLiteral("rc");
    s.m_email = QStringLiteral("e@x.org");
    s.m_address = QStringLiteral("addr");
    s.m_parentName = QStringLiteral("par");
    // After the ten text fields come the name limit, seat, ID value, name length, average,
    // archived mark and second language. The marks and the comment switches each start with their
    // count, and a vertical tab ends the record.
    EXPECT_EQ(s.GetTransferText(),
        QStringLiteral("Lee, Ann\t42\t555\t9\tp\trc\te@x.org\t\taddr\tpar\t35\t3\t42\t8\t87.5\t0\t1\t"
                       "1\tMay 05, 2009\tA\t2\t1\t0\t\v"));
}

TEST(CGBStudentRecord, TransferRoundTripKeepsEachMarksDayThroughSaveAndReload)
{
    TestEnvironment env;
    CGBStudentRecord source = SmallStudent();
    source.AddAttendance(Mark("May 01, 2009", "Exc Abs"));
    source.SetTermAverage(QStringLiteral("90"), 0, 0);

    CGBStudentRecord target;
    target.SetTermAverage(QStringLiteral("old"), 0, 0);
    target.m_attendance.push_back(Mark("June 01, 2009", "gone"));
    target.m_editable = 0;
    const QString text = QStringLiteral("ignored\t") + source.GetTransferText() + QStringLiteral("next");
    // Position 8 lies just after the word ignored and its tab, where the record starts.
    // SkipRecordEnd then moves past the record's end to the text that follows.
    int position = 8;
    target.ParseTransferText(text, position);
    TransferText::SkipRecordEnd(text, position);
    EXPECT_EQ(text.mid(position), QStringLiteral("next"));

    EXPECT_EQ(target.GetTransferText(), source.GetTransferText());
    EXPECT_EQ(target.m_editable, 1);
    // Term averages are not part of the transfer text, and the target loses its old ones.
    EXPECT_TRUE(target.m_termAverages.empty());
    ASSERT_EQ(target.m_attendance.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(target.m_attendance[i]->m_time, source.m_attendance[i]->m_time);
        EXPECT_EQ(target.m_attendance[i]->m_shortDate, source.m_attendance[i]->m_shortDate);
    }

    // Save and reload: the class file writes each mark's time and the reader dates the mark from it.
    auto reloaded = ReadObject<CGBStudentRecord>(ObjectBytes(target));
    ASSERT_TRUE(reloaded);
    for (std::size_t i = 0; i < 2; ++i)
        reloaded->m_attendance[i]->SetDate(target.m_attendance[i]->m_time);
    EXPECT_EQ(MarkTexts(*reloaded),
        QStringList({QStringLiteral("May 01, 2009=Exc Abs"), QStringLiteral("May 05, 2009=A")}));
}

TEST(CGBStudentRecord, APastedMarkKeepsItsYear)
{
    TestEnvironment env;
    CGBStudentRecord source;
    // The text carries the long date with its four-digit year, so 2075 cannot be mistaken for
    // 1975.
    source.AddAttendance(Mark("May 01, 2075", "A"));
    CGBStudentRecord target;
    int position = 0;
    target.ParseTransferText(source.GetTransferText(), position);
    ASSERT_EQ(target.m_attendance.size(), 1u);
    EXPECT_EQ(target.m_attendance[0]->m_time, EnglishDate::LocalMidnight(QDate(2075, 5, 1)));
    EXPECT_EQ(MarkTexts(target), QStringList({QStringLiteral("May 01, 2075=A")}));
}

TEST(CGBStudentRecord, TransferOfForeignTextReadsAsFarAsItGoes)
{
    CGBStudentRecord s;
    s.m_seat = 9;
    // A short text, a mark count far beyond what follows and numbers out of range.
    const QString text = QStringLiteral("Name\t\t\t\t\t\t\t\t\t\t99999\t-3\t9999999999\t\t\t300\t\t100000\tMay 05, 2009\tA\t");
    // Numbers out of range are brought to the nearest bound: 99999 to 32767, 9999999999 to
    // 2147483647 and 300 to 255. The claimed 100000 marks end with the text after one, and the
    // absent comment switches leave an empty list.
    int position = 0;
    s.ParseTransferText(text, position);
    EXPECT_EQ(position, text.size());
    EXPECT_EQ(s.m_name, QStringLiteral("Name"));
    EXPECT_EQ(s.m_maxNameLength, 32767);
    EXPECT_EQ(s.m_seat, -3);
    EXPECT_EQ(s.m_idValue, 2147483647);
    EXPECT_EQ(s.m_archived, 255);
    EXPECT_EQ(MarkTexts(s), QStringList({QStringLiteral("May 05, 2009=A")}));
    EXPECT_TRUE(s.m_commentFlags.empty());
}

TEST(CGBStudentRecord, BlankCopyForms)
{
    TestEnvironment env;
    CGDoc doc{AppState::Global()};
    // With neither carry switch on, the name, ID, marks and average are emptied, while the seat
    // and the name limit remain.
    doc.m_blank.blankCopy = 1;
    CGBStudentRecord s = SmallStudent();
    s.m_email = QStringLiteral("kept@x.org");
    s.PrepareBlankCopy(doc);
    auto copy = ExpectByteRoundTrip(s);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_name, QString());
    EXPECT_EQ(copy->m_nameLength, 0);
    EXPECT_TRUE(copy->m_commentFlags.empty());
    EXPECT_TRUE(copy->m_attendance.empty());
    EXPECT_EQ(copy->m_seat, 3);
    EXPECT_EQ(copy->m_maxNameLength, 35);
    EXPECT_EQ(copy->m_idNumber, QString());
    EXPECT_EQ(copy->m_average, 0.0f);
    EXPECT_EQ(copy->m_secondLanguage, 0);

    // With both carry switches on, the name and the comment switches stay, yet attendance is still
    // dropped.
    doc.m_blank.carryNames = 1;
    doc.m_blank.carryAverages = 1;
    CGBStudentRecord carried = SmallStudent();
    carried.PrepareBlankCopy(doc);
    EXPECT_TRUE(carried.m_attendance.empty());
    EXPECT_EQ(carried.m_name, QStringLiteral("Lee, Ann"));
    EXPECT_EQ(carried.m_commentFlags.size(), 2u);

    // Without blankCopy the marks stay, even though the carry switches are still on.
    doc.m_blank.blankCopy = 0;
    CGBStudentRecord untouched = SmallStudent();
    untouched.PrepareBlankCopy(doc);
    EXPECT_EQ(untouched.m_attendance.size(), 1u);
}
