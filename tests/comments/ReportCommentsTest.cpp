/*
 * Exercises the edits that ReportComments makes to a class's bank of report comments and to each
 * student's choice among them. Most tests start from a three-student class with an empty bank,
 * every switch off and the modified mark cleared, so that the mark afterwards tells whether the
 * edit changed anything. The parameterized test sends each entry of a table through the same
 * steps: make the edit, look at the marks, write the class to bytes and read them into a second
 * document. The others cover edits without effect, refused indices, short switch lists, clearing
 * all choices and the copy of the bank in the profile.
 */
#include "comments/ReportComments.h"
#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "support/ClassBuilder.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

std::unique_ptr<CGDoc> CleanClass()
{
    auto doc = ClassBuilder().Students(3).Build();
    doc->m_reports.standardComments = QStringList(ReportComments::kCount, QString());
    for (const auto& student : doc->m_students)
        student->m_commentFlags.assign(ReportComments::kCount, 0);
    // Comes last, so that nothing done while building the class counts as a modification.
    doc->SetModified(false, false);
    return doc;
}

// The class as a save writes it and an open reads it back.
std::unique_ptr<CGDoc> Reopened(CGDoc& doc)
{
    // A second document is filled from the bytes, so a check on it cannot be met by state left in
    // the edited one. The helper returns a value, which rules out ASSERT_TRUE here.
    auto reopened = std::make_unique<CGDoc>(AppState::Global());
    EXPECT_TRUE(reopened->ReadClassFile(doc.WriteClassFile()));
    return reopened;
}

struct EditCase {
    const char* name;
    std::function<bool(CGDoc&)> edit;
    std::function<bool(const CGDoc&)> saved; // what the reopened class must show
};

class CommentEdits : public ::testing::TestWithParam<EditCase> {};

// Every edit is in the class the moment it is made: it is marked modified (its grades kept
// up to date) and a save made right then writes it.
TEST_P(CommentEdits, ReachTheClassAtOnceAndMarkItModified)
{
    TestEnvironment env;
    auto doc = CleanClass();
    // Calculating comes before the mark is cleared, so that whatever it does to the mark is not
    // taken for the edit's work. The grade flag is compared with its value at this point, not with
    // a fixed one.
    doc->CalculateGrades(false);
    const bool gradesUpToDate = doc->m_subjects[0]->m_gradesUpToDate;
    doc->SetModified(false, false);

    ASSERT_TRUE(GetParam().edit(*doc));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->m_subjects[0]->m_gradesUpToDate, gradesUpToDate);
    EXPECT_TRUE(GetParam().saved(*Reopened(*doc)));
}

// The name becomes the end of the test's name, so it must be unique and hold only letters, digits
// or underscores.
const EditCase kEdits[] = {
    {"BankText",
        [](CGDoc& doc) { return ReportComments::SetText(doc, 3, QStringLiteral("first.name reads well.")); },
        [](const CGDoc& doc) { return ReportComments::Text(doc, 3) == QStringLiteral("first.name reads well."); }},
    {"WholeBank",
        [](CGDoc& doc) { return ReportComments::SetBank(doc, {QStringLiteral("One"), QString(), QStringLiteral("Three")}); },
        [](const CGDoc& doc) {
            // The entry between these two is empty: "Three" must still be at index 2, so an empty
            // text keeps its place in the bank.
            return ReportComments::Text(doc, 0) == QStringLiteral("One") && ReportComments::Text(doc, 2) == QStringLiteral("Three");
        }},
    {"ChosenComment", [](CGDoc& doc) { return ReportComments::SetChosen(doc, 1, 5, true); },
        [](const CGDoc& doc) { return ReportComments::Chosen(doc, 1, 5) && !ReportComments::Chosen(doc, 0, 5); }},
    {"ChosenList", [](CGDoc& doc) { return ReportComments::SetChosenList(doc, 2, {0, 34}); },
        [](const CGDoc& doc) {
            // 0 and 34 are the first and last of the 35 switches; 1 was not in the list and must
            // stay off.
            return ReportComments::Chosen(doc, 2, 0) && ReportComments::Chosen(doc, 2, 34) && !ReportComments::Chosen(doc, 2, 1);
        }},
    {"IndividualComment",
        [](CGDoc& doc) { return ReportComments::SetIndividual(doc, 0, QStringLiteral("Line one\r\n\r\nLine three")); },
        [](const CGDoc& doc) { return doc.m_students[0]->m_reportComments == QStringLiteral("Line one\r\n\r\nLine three"); }},
};

INSTANTIATE_TEST_SUITE_P(ReportComments, CommentEdits, ::testing::ValuesIn(kEdits),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST(ReportComments, AnEditThatChangesNothingLeavesTheClassUnmodified)
{
    auto doc = CleanClass();
    // Written straight into the field, past SetText, so that the modified mark is still clear when
    // the edits begin.
    doc->m_reports.standardComments[2] = QStringLiteral("Same");
    // The result says that the edit was accepted, not that it changed something, so it is true
    // here.
    ASSERT_TRUE(ReportComments::SetText(*doc, 2, QStringLiteral("Same")));
    ASSERT_TRUE(ReportComments::SetChosen(*doc, 0, 4, false));
    ASSERT_TRUE(ReportComments::SetIndividual(*doc, 0, QString()));
    EXPECT_FALSE(doc->IsModified());
}

TEST(ReportComments, RefusesWhatDoesNotExistAndChangesNothing)
{
    auto doc = CleanClass();
    EXPECT_FALSE(ReportComments::SetText(*doc, 35, QStringLiteral("x")));
    EXPECT_FALSE(ReportComments::SetText(*doc, -1, QStringLiteral("x")));
    EXPECT_FALSE(ReportComments::SetBank(*doc, QStringList(36, QStringLiteral("x"))));
    EXPECT_FALSE(ReportComments::SetChosen(*doc, 3, 0, true));
    // Index 1 is valid and 35 is one past the last. The whole list must be refused before any of
    // it is applied, which the check of switch 1 below confirms.
    EXPECT_FALSE(ReportComments::SetChosenList(*doc, 0, {1, 35}));
    EXPECT_FALSE(ReportComments::SetIndividual(*doc, -1, QStringLiteral("x")));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(ReportComments::Chosen(*doc, 0, 1));
    EXPECT_TRUE(ReportComments::Text(*doc, 0).isEmpty());
}

// A student of an older class may carry fewer than 35 switches: choosing a later comment
// gives it all 35 rather than writing past its list.
TEST(ReportComments, ChoosingGivesAStudentAllItsSwitches)
{
    auto doc = CleanClass();
    doc->m_students[0]->m_commentFlags.clear();
    ASSERT_TRUE(ReportComments::SetChosen(*doc, 0, 30, true));
    // The list grows from empty to the full 35, not just to the 31 that index 30 needs.
    EXPECT_EQ(doc->m_students[0]->m_commentFlags.size(), std::size_t(ReportComments::kCount));
    EXPECT_TRUE(ReportComments::Chosen(*doc, 0, 30));
}

TEST(ReportComments, UncheckAllClearsEveryStudentNotOnlyOne)
{
    auto doc = CleanClass();
    ReportComments::SetChosen(*doc, 0, 1, true);
    ReportComments::SetChosen(*doc, 2, 7, true);
    // The student between the two with choices gets a short list of 3 switches; the comparison
    // below takes in the length, so clearing must also bring it to 35.
    doc->m_students[1]->m_commentFlags.resize(3);
    doc->SetModified(false, false);

    ReportComments::UncheckAll(*doc);

    EXPECT_TRUE(doc->IsModified());
    for (const auto& student : doc->m_students)
        EXPECT_EQ(student->m_commentFlags, std::vector<std::int16_t>(ReportComments::kCount, 0));
}

// The profile keeps an emptied comment as an empty key, and every later class takes the
// profile's comments.
TEST(ReportComments, ApplyToAllWritesTheBankIntoTheProfile)
{
    TestEnvironment env;
    auto doc = CleanClass();
    ReportComments::SetText(*doc, 0, QStringLiteral("first.name is a joy."));
    ReportComments::ApplyToAll(*doc, env.profile());

    EXPECT_EQ(env.profile().Text(ProfileKey::StandardComment, QStringLiteral("0")), QStringLiteral("first.name is a joy."));
    // Asked besides the text, so that the key must really be there and not merely read as empty.
    EXPECT_TRUE(env.profile().Contains(QStringLiteral("comments"), QStringLiteral("3")));
    EXPECT_EQ(env.profile().Text(ProfileKey::StandardComment, QStringLiteral("3")), QString());
    EXPECT_EQ(env.profile().Int(ProfileKey::CommentsApplyToAll), 1);

    // This document never saw the edit, so it has to get the text from what was stored.
    CGDoc next{AppState::Global()};
    next.LoadStandardComments();
    EXPECT_EQ(ReportComments::Text(next, 0), QStringLiteral("first.name is a joy."));
}

} // namespace
