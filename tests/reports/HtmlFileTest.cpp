/*
 * Fixes the exact markup that CGBHTMLFile produces and how it reaches the disk. A page is built by
 * calls in order, from BeginPage through the content to EndPage, and can be read in two forms:
 * GetHtml gives a copy with plain line feeds, while FileBytes gives what is saved, with carriage
 * returns and any raw markup. The last tests cover saving, including what remains on disk when it
 * fails.
 */
#include "reports/CGBHTMLFile.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The lines WriteLines makes of a text, without their "<BR>\n".
QStringList LinesOf(const QString& text)
{
    CGBHTMLFile html;
    html.BeginPage();
    html.WriteLines(text);
    // The opening tags and their line feed take 13 characters. The page is not ended, so the text
    // finishes with a break, and split leaves one empty piece after it that has to go.
    QStringList lines = html.GetHtml().mid(13).split(QStringLiteral("<BR>\n"));
    lines.removeLast();
    return lines;
}

// Makes a text of the given length with blanks only at the given places, each of which must be
// less than the length.
QString TextWithBlanksAt(int length, std::initializer_list<int> blanks)
{
    QString text(length, QLatin1Char('x'));
    for (int at : blanks)
        text[at] = QLatin1Char(' ');
    return text;
}

} // namespace

TEST(CGBHTMLFile, APageWithAStyleBlockHoldsExactlyItsPieces)
{
    CGBHTMLFile html;
    html.BeginPage();
    html.BeginStyle(1, 0, 0, -1);
    const QString line(30, QLatin1Char('a'));
    html.WriteLines(line);
    html.EndStyle();
    html.EndPage();
    // The -1 passed to BeginStyle comes out as the font size. Of the two line feeds before the
    // closing tags, one ends the style block and the other belongs to EndPage.
    EXPECT_EQ(html.GetHtml(),
        QStringLiteral("<HTML><BODY>\n\n<LEFT><NORMAL><FONT face=\"Arial, Helvetica, sans-serif\"SIZE = \"-1\">\n") + line
            + QStringLiteral("<BR>\n</LEFT></NORMAL></FONT>\n\n</BODY></HTML>"));
}

TEST(CGBHTMLFile, WriteLinesCutsBeforeTheFirstBlankAHundredCharactersOn)
{
    // The search begins 100 characters into each line, so the blanks at 100 and 200 both cut. The
    // blank itself is kept and begins the next line.
    const QString threeLines = TextWithBlanksAt(250, {100, 200});
    EXPECT_EQ(LinesOf(threeLines), (QStringList{threeLines.mid(0, 100), threeLines.mid(100, 100), threeLines.mid(200)}));
    // With no blank anywhere further on, the line is cut at 100 characters exactly.
    const QString noBlank(150, QLatin1Char('y'));
    EXPECT_EQ(LinesOf(noBlank), (QStringList{noBlank.left(100), noBlank.mid(100)}));
    // A blank that comes late still decides: the line runs to 250 characters instead of being cut
    // at 100.
    const QString lateBlank = TextWithBlanksAt(300, {250});
    EXPECT_EQ(LinesOf(lateBlank), (QStringList{lateBlank.left(250), lateBlank.mid(250)}));
    // An empty text still writes one break, and so gives one empty line.
    EXPECT_EQ(LinesOf(QString()), QStringList{QString()});
}

TEST(CGBHTMLFile, TablesRowsAndCells)
{
    CGBHTMLFile html;
    html.BeginPage();
    html.BeginTable(300, 0, 0, 0);
    html.BeginRow(1);
    // Alignment 2 gives RIGHT, as 1 gives LEFT for the row and 0 leaves the table's empty. The 7
    // leaves no trace in the markup.
    html.WriteCell(QStringLiteral("Score"), 2, 7, -1);
    html.EndRow();
    html.EndTable();
    EXPECT_EQ(html.GetHtml().mid(13),
        QStringLiteral("\n<TABLE  WIDTH = \"300\" ALIGN=\"\" BORDER = \"0\" CELLPADDING = \"0\">\n"
                       "\n<TR ALIGN=\"LEFT\"><TD ALIGN=\"RIGHT\"><FONT SIZE = \"-1\">Score</TD></TR>\n</TABLE>\n\n"));
}

TEST(CGBHTMLFile, RawMarkupGoesToTheFileButNotToTheCopy)
{
    CGBHTMLFile html;
    html.BeginPage();
    html.WriteRaw(QStringLiteral("<!-- raw -->"));
    html.WriteLineBreak();
    EXPECT_EQ(html.GetHtml(), QStringLiteral("<HTML><BODY>\n<BR>"));
    // The file form holds the raw markup and turns the line feed after the opening tags into a
    // carriage return and line feed.
    EXPECT_EQ(html.FileBytes(), QByteArray("<HTML><BODY>\r\n<!-- raw --><BR>"));
}

TEST(CGBHTMLFile, TheTeachersTextIsEscapedAndPlainAscii)
{
    EXPECT_EQ(CGBHTMLFile::Escape(QStringLiteral("O'Brien & <Sons> \"A\"")),
        QStringLiteral("O&#39;Brien &amp; &lt;Sons&gt; &quot;A&quot;"));
    // The last character takes two UTF-16 units but must become a single reference, 128512, and
    // not one for each half.
    EXPECT_EQ(CGBHTMLFile::Escape(QStringLiteral("Jos\u00e9 \u20ac \U0001F600")), QStringLiteral("Jos&#233; &#8364; &#128512;"));

    CGBHTMLFile html;
    html.BeginPage();
    // WriteLines and WriteCell escape what they are given, so callers pass plain text; escaping it
    // beforehand would do so twice.
    html.WriteLines(QStringLiteral("M\u00fcller <b>"));
    html.WriteCell(QStringLiteral("5 > 4"), 1, 0, -1);
    EXPECT_TRUE(html.GetHtml().contains(QStringLiteral("M&#252;ller &lt;b&gt;<BR>\n")));
    EXPECT_TRUE(html.GetHtml().contains(QStringLiteral(">5 &gt; 4</TD>")));
    // Where char is signed, a byte above 127 reads as negative.
    for (const char byte : html.FileBytes())
        EXPECT_GE(byte, 0) << "non-ASCII byte written";
}

TEST(CGBHTMLFile, TextToHtmlTurnsCarriageReturnsIntoParagraphs)
{
    // The carriage return becomes the paragraph tag and the line feed after it stays. The result
    // is a whole page, opening and closing tags included.
    EXPECT_EQ(CGBHTMLFile::TextToHtml(QStringLiteral("one\r\ntwo & three\r\nfour")),
        QStringLiteral("<HTML><BODY>\none<P>\ntwo &amp; three<P>\nfour\n</BODY></HTML>"));
}

TEST(CGBHTMLFile, SavesWithCarriageReturnsAndLeavesNothingWhenItCannot)
{
    QTemporaryDir dir;
    CGBHTMLFile html;
    html.BeginPage();
    html.EndPage();
    const QString path = dir.filePath(QStringLiteral("page.html"));
    ASSERT_TRUE(html.Save(path));
    QFile file(path);
    // Opened without text mode, so that the carriage returns are compared as they were written.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("<HTML><BODY>\r\n\r\n</BODY></HTML>"));

    QString error;
    // Save does not create the folder: it returns false and fills in the error.
    const QString missing = dir.filePath(QStringLiteral("no such folder/page.html"));
    EXPECT_FALSE(html.Save(missing, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(missing));
}

TEST(CGBHTMLFile, APageTheDiskCannotHoldWholeIsRefusedAndTheEarlierOneKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.html"));
    CGBHTMLFile earlier;
    earlier.BeginPage();
    earlier.EndPage();
    ASSERT_TRUE(earlier.Save(path));

    CGBHTMLFile page;
    page.BeginPage();
    page.WriteLines(QStringLiteral("A report longer than the disk has room for."));
    page.EndPage();
    QString error;
    {
        // The limit applies only within this block, so that the earlier page is saved before it
        // and the checks run after it.
        const FileSizeLimit full(16);
        EXPECT_FALSE(page.Save(path, &error));
    }
    EXPECT_FALSE(error.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The failed save must leave the earlier page byte for byte, so the new one may not be written
    // over it piece by piece.
    EXPECT_EQ(file.readAll(), earlier.FileBytes());
    // Nor may a partly written file stay behind under another name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("page.html")});
}
