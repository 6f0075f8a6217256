/*
 * Runs the comments verb of the command-line tool and checks the comment bank, the comments chosen
 * for a student and a student's own text in the class it writes. Every run starts from the same
 * input file, so edits do not add up from one call to the next. Refused runs are told apart by
 * exit code.
 */
#include "MarklowToolFixture.h"
#include "comments/ReportComments.h"
#include "model/CGBStudentRecord.h"
#include "platform/AppState.h"

namespace {

class CommentsVerb : public MarklowToolTest
{
protected:
    // Overwrites the same out.mkb on each call and loads it afresh, so the returned class shows
    // this one edit only.
    std::unique_ptr<CGDoc> Edited(const QStringList& options)
    {
        const QString out = Path(QStringLiteral("out.mkb"));
        const Run run = Tool(QStringList{QStringLiteral("comments"), in, out} + options);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        auto doc = std::make_unique<CGDoc>(AppState::Global());
        EXPECT_TRUE(doc->OnOpenDocument(out));
        return doc;
    }

    QString in = SavedClass(QStringLiteral("in.mkb"));
};

TEST_F(CommentsVerb, EditsTheBankTheChoicesAndAStudentsComment)
{
    // Mixes both line endings and a two-byte UTF-8 letter. The blank line keeps its place as an
    // empty comment 1, so the third line lands at 2, and the final line break adds no comment.
    const QString bank = WriteTestFile(QStringLiteral("bank.txt"), "first.name reads well.\r\n\r\nCaf\xc3\xa9 talk.\n");
    auto doc = Edited({QStringLiteral("--bank"), bank});
    EXPECT_EQ(ReportComments::Text(*doc, 0), QStringLiteral("first.name reads well."));
    EXPECT_EQ(ReportComments::Text(*doc, 1), QString());
    EXPECT_EQ(ReportComments::Text(*doc, 2), QStringLiteral("Caf\u00e9 talk."));
    EXPECT_EQ(ReportComments::Text(*doc, 3), QString());

    // The options count from 1 and the document from 0: student 2 is row 1, and comments 1 and 35
    // are indexes 0 and 34.
    doc = Edited({QStringLiteral("--student"), QStringLiteral("2"), QStringLiteral("--set"), QStringLiteral("1,35")});
    EXPECT_TRUE(ReportComments::Chosen(*doc, 1, 0));
    EXPECT_TRUE(ReportComments::Chosen(*doc, 1, 34));
    EXPECT_FALSE(ReportComments::Chosen(*doc, 1, 1));

    // The argument holds a backslash and an n, not a line break; the tool turns the pair into CR
    // LF.
    doc = Edited({QStringLiteral("--student"), QStringLiteral("1"), QStringLiteral("--individual"),
        QStringLiteral("Line one\\nLine two")});
    EXPECT_EQ(doc->m_students[0]->m_reportComments, QStringLiteral("Line one\r\nLine two"));
}

TEST_F(CommentsVerb, RefusesWhatItCannotDo)
{
    const QString out = Path(QStringLiteral("out.mkb"));
    const auto exitOf = [&](const QStringList& options) {
        return Tool(QStringList{QStringLiteral("comments"), in, out} + options).exitCode;
    };
    EXPECT_EQ(exitOf({}), 2);
    EXPECT_EQ(exitOf({QStringLiteral("--set"), QStringLiteral("1"), QStringLiteral("--individual"), QStringLiteral("x")}), 2);
    EXPECT_EQ(exitOf({QStringLiteral("--individual"), QStringLiteral("x")}), 2); // whose?
    EXPECT_EQ(exitOf({QStringLiteral("--set"), QStringLiteral("0")}), 2);
    EXPECT_EQ(exitOf({QStringLiteral("--set"), QStringLiteral("36")}), 2);
    EXPECT_EQ(exitOf({QStringLiteral("--student"), QStringLiteral("9"), QStringLiteral("--set"), QStringLiteral("1")}), 1);
    // One line more than the 35 comments that can be numbered, so the bank is refused with exit
    // code 1.
    QByteArray tooMany;
    for (int i = 0; i < 36; ++i)
        tooMany += "x\n";
    EXPECT_EQ(exitOf({QStringLiteral("--bank"), WriteTestFile(QStringLiteral("many.txt"), tooMany)}), 1);
    // The é of the bank was accepted above, but this character stops the run with exit code 3.
    EXPECT_EQ(exitOf({QStringLiteral("--student"), QStringLiteral("1"), QStringLiteral("--individual"),
                  QStringLiteral("\u4e2d")}),
        3);
    // All the runs above name the same output, so one check at the end shows that none of them
    // left a file.
    EXPECT_FALSE(QFile::exists(out));
}

} // namespace
