/*
 * Compares the bytes a mail message produces with the text expected on the wire: header fields,
 * encoded words, MIME parts, attachment names and dot-stuffing. The fixture fixes whatever would
 * vary between runs, such as time zone, clock and boundary, so whole messages can be compared.
 * Tests change the message's public members or add parts, then read GetHeader or GetData. Two
 * small decoders turn folded and encoded fields back into text, so long values are checked by what
 * a reader would get as well as by line length. Errors are compared by their code.
 */
#include "MailTestFile.h"
#include "net/mail/CQubSMTPException.h"
#include "net/mail/CQubSMTPMessage.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <gtest/gtest.h>

#include <ctime>

namespace {

// The encoded words (RFC 2047) of a header.
QList<QByteArray> EncodedWords(const QByteArray& header)
{
    QList<QByteArray> words;
    // Only the Q form is matched. The text between the last two question marks may be empty, as it
    // is for an empty subject.
    static const QRegularExpression word(QStringLiteral("=\\?[^?]+\\?Q\\?[^?]*\\?="));
    for (const QRegularExpressionMatch& match : word.globalMatch(QString::fromLatin1(header)))
        words.append(match.captured().toLatin1());
    return words;
}

// A field's value unfolded, its encoded words decoded and the blanks between them dropped,
// a quoted name without its quotes.
QString DecodedField(const QByteArray& header, const QByteArray& field)
{
    // The replacement works in place, so it is done on a copy. Each fold becomes the one blank
    // that began the next line.
    const QByteArray unfolded = QByteArray(header).replace("\r\n ", " ");
    const qsizetype at = unfolded.indexOf("\r\n" + field + ' ');
    // The first field has no line break before it and is not found, so -2 stands in for its place:
    // "From:" then starts at -2 + 2 + 5 + 1 = 6, just past its blank. A field found at 40 with 8
    // characters starts at 51.
    const qsizetype start = (at < 0 ? -2 : at) + 2 + field.size() + 1;
    QByteArray value = unfolded.mid(start, unfolded.indexOf("\r\n", start) - start);
    static const QRegularExpression word(QStringLiteral("=\\?([^?]+)\\?Q\\?([^?]*)\\?=( (?==\\?))?"));
    QString decoded;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : word.globalMatch(QString::fromLatin1(value))) {
        decoded += QString::fromLatin1(value.mid(from, match.capturedStart() - from));
        // Underscores become blanks before the =XX codes are decoded; the other way round, an
        // underscore sent as =5F would turn into a blank too.
        QByteArray bytes = match.captured(2).toLatin1().replace('_', ' ');
        bytes = QByteArray::fromPercentEncoding(bytes, '=');
        // Each word gets a decoder of its own, so a character cut in two by a word's end does not
        // come back and the comparison with the original text fails.
        QStringDecoder decoder(match.captured(1).toLatin1().constData());
        decoded += decoder.decode(bytes);
        from = match.capturedEnd();
    }
    decoded += QString::fromLatin1(value.mid(from));
    // Every quote goes, also one that belongs to the name, so this helper suits only names without
    // quotes.
    return decoded.remove(QLatin1Char('"'));
}

// A message with a fixed clock in UTC and files written to a temporary folder.
class CQubSMTPMessageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The expected Date line ends in +0000. Without the new zone and the call that makes the C
        // library read it, the line would follow the zone of the machine.
        qputenv("TZ", "UTC");
        tzset();
        message.m_from = CQubSMTPAddress(QStringLiteral("Ann Lee"), QStringLiteral("ann@school.test"));
        message.m_to = {CQubSMTPAddress(QString(), QStringLiteral("parent@home.test"))};
        message.m_subject = QStringLiteral("Report");
        // An empty mailer leaves the X-Mailer line out, which is why fixedHeader has none.
        message.m_mailer.clear();
        message.m_rootPart.m_boundary = QStringLiteral("ROOT");
    }

    QString File(const QString& name, const QByteArray& content)
    {
        return WriteMailTestFile(env.dir(), name, content);
    }

    CQubSMTPBodyPart Attachment(const QString& path)
    {
        CQubSMTPBodyPart part;
        part.SetFilename(path);
        return part;
    }

    // Gives the code of the mail exception that the action throws, or 0 when it throws nothing. An
    // exception of another type passes through and fails the test.
    static std::uint32_t ErrorOf(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const CQubSMTPException& error) {
            return error.CodeValue();
        }
        return 0;
    }

    // Declared before the message, because members are initialised in this order and the message
    // takes its clock from here.
    TestEnvironment env;
    CQubSMTPMessage message{env.clock()};
    // Matches the values set in SetUp: a sender with a name is quoted, a recipient without one
    // goes out as the bare address, and even a plain subject is an encoded word. Change both
    // together.
    const QByteArray fixedHeader = "From: \"Ann Lee\" <ann@school.test>\r\n"
                                   "To: parent@home.test\r\n"
                                   "Subject: =?iso-8859-1?Q?Report?=\r\n";
    const QByteArray dateLine = "Date: Tue, 5 Mar 2024 12:00:00 +0000\r\n";
};

} // namespace

TEST_F(CQubSMTPMessageTest, AMimeMessageWithTextAndAttachmentByteForByte)
{
    message.SetTextBody(QStringLiteral("Hello\n.\nBye"));
    // Adding a part makes the message multipart: the text set before becomes the first part, and
    // the root keeps only the notice for readers without MIME.
    message.AddBodyPart(Attachment(File(QStringLiteral("report.htm"), "<p>x</p>")));
    EXPECT_EQ(message.GetData(),
              fixedHeader
                  + "MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"ROOT\"\r\n" + dateLine + "\r\n"
                  + "This is a multi-part message in MIME format"
                    "\r\n--ROOT\r\nContent-Type: text/plain; charset=iso-8859-1\r\n"
                    "Content-Transfer-Encoding: quoted-printable\r\n\r\n"
                    "Hello\r\n..\r\nBye"
                    "\r\n\r\n--ROOT\r\nContent-Type: application/octet-stream; name=\"report.htm\"\r\n"
                    "Content-Transfer-Encoding: base64\r\n"
                    "Content-Disposition: attachment; filename=\"report.htm\"\r\n\r\n"
                    "PHA+eDwvcD4="
                    "\r\n--ROOT--");
}

// A message of one text is MIME all the same: its 8-bit letters go quoted-printable under
// the declared character set, and the body is dot-stuffed.
TEST_F(CQubSMTPMessageTest, APlainMessageDeclaresItsCharsetAndTransferEncoding)
{
    // A lone CR and a lone LF each become CRLF, and the dots that begin the two lines are doubled.
    // The u-umlaut is the single byte FC in iso-8859-1.
    message.SetTextBody(QStringLiteral(".first\r.\nM\u00fcller"));
    EXPECT_EQ(message.GetData(), fixedHeader
                                     + "MIME-Version: 1.0\r\nContent-Type: text/plain;\r\n\tcharset=iso-8859-1\r\n"
                                       "Content-Transfer-Encoding: quoted-printable\r\n"
                                     + dateLine + "\r\n..first\r\n..\r\nM=FCller");
    // Two of these letters do not exist in iso-8859-1, so the whole text changes to utf-8. The
    // second letter, which Latin-1 does have, then also takes two bytes, C3 B3.
    message.SetTextBody(QStringLiteral("\u0141\u00f3d\u017a"));
    EXPECT_TRUE(message.GetData().contains("charset=utf-8\r\nContent-Transfer-Encoding: quoted-printable\r\n"));
    EXPECT_TRUE(message.GetData().endsWith(dateLine + "\r\n=C5=81=C3=B3d=C5=BA"));
    // With no text the message ends at the blank line that closes the header.
    message.SetTextBody(QString());
    EXPECT_TRUE(message.GetData().endsWith(dateLine + "\r\n"));
}

TEST_F(CQubSMTPMessageTest, HeaderLines)
{
    message.m_to << CQubSMTPAddress(QStringLiteral("Bo"), QStringLiteral("bo@home.test"));
    message.m_cc = {CQubSMTPAddress(QString(), QStringLiteral("cc@home.test"))};
    // SetUp emptied the mailer, so the default is taken from a new message.
    message.m_mailer = CQubSMTPMessage().m_mailer;
    message.m_priority = CQubSMTPMessage::PRIORITY_HIGH;
    message.m_receiptTo = QStringList{QStringLiteral("ann@school.test")};
    message.m_replyTo = CQubSMTPAddress(QString(), QStringLiteral("office@school.test"));
    message.m_extraHeaders = QStringList{QStringLiteral("X-Class: 7B")};
    const QByteArray header = message.GetHeader();
    EXPECT_TRUE(header.contains("To: parent@home.test,\r\n \"Bo\" <bo@home.test>\r\n"));
    EXPECT_TRUE(header.contains("Cc: cc@home.test\r\n"));
    EXPECT_TRUE(header.contains("X-Mailer: CQubSMTPConnection v1.0\r\n"));
    EXPECT_TRUE(header.contains("Disposition-Notification-To: ann@school.test\r\n"));
    EXPECT_TRUE(header.contains("Reply-To: office@school.test\r\n"));
    // The extra headers come last, after the date and the priority.
    EXPECT_TRUE(header.endsWith(dateLine + "X-Priority: 1\r\nX-Class: 7B\r\n"));

    CQubSMTPMessage bare;
    bare.m_mailer.clear();
    EXPECT_TRUE(bare.GetHeader().startsWith("From: \r\nTo: \r\nSubject: =?iso-8859-1?Q?" "?=\r\nMIME-Version: 1.0\r\nContent-Type:"));
}

// The first word fills "Subject:"'s line to 78 characters; each next word is 75 long.
TEST_F(CQubSMTPMessageTest, ALongSubjectIsCutIntoEncodedWordsThatFillTheirLines)
{
    message.m_subject = QString(120, QLatin1Char('s'));
    EXPECT_EQ(message.EncodeSubject(), "Subject: =?iso-8859-1?Q?" + QByteArray(52, 's') + "?=\r\n =?iso-8859-1?Q?"
                                           + QByteArray(58, 's') + "?=\r\n =?iso-8859-1?Q?" + QByteArray(10, 's') + "?=");
}

// Every encoded word of a long subject or sender's name holds at most 75 characters and
// every header line at most 78, whatever the script, and the words decode to the text.
TEST_F(CQubSMTPMessageTest, LongSubjectsAndNamesKeepEncodedWordsAndLinesShort)
{
    const QString greek = QStringLiteral("\u0391\u03bd\u03b1\u03c6\u03bf\u03c1\u03ac ").repeated(10);
    const QString japanese = QStringLiteral("\u6210\u7e3e\u8868\u306e\u304a\u77e5\u3089\u305b").repeated(8);
    const QString accented = QStringLiteral("\u00c9l\u00e9onore ").repeated(60);
    const QString emoji = QStringLiteral("a\U0001F600").repeated(40);
    const QString subjects[] = {QStringLiteral("Progress report for the second term, period 3 ").repeated(2), greek,
                                japanese, emoji};
    // In quotes the 72 letters take 74 characters: after "To: " that makes exactly 78, after
    // "From: " already 80. The others are far too long for one line, in ASCII, accented Latin and
    // Japanese.
    const QString names[] = {accented, QString(1000, QLatin1Char('n')), QString(72, QLatin1Char('q')), japanese};
    for (const QString& subject : subjects) {
        for (const QString& name : names) {
            message.m_subject = subject;
            message.m_from.m_name = name;
            message.m_to[0].m_name = name;
            const QByteArray header = message.GetHeader();
            // Splitting at the LF leaves the CR on each line, so 79 here means 78 characters of
            // text.
            for (const QByteArray& line : header.split('\n'))
                EXPECT_LE(line.size(), 79) << line.constData();
            const QList<QByteArray> words = EncodedWords(header);
            for (const QByteArray& word : words)
                EXPECT_LE(word.size(), 75) << word.constData();
            // These names and subjects include surrogate pairs, letters of several bytes and
            // blanks at the end; a lost blank or a cut inside a character shows up here.
            EXPECT_EQ(DecodedField(header, "Subject:"), subject);
            EXPECT_EQ(DecodedField(header, "From:"), name + QStringLiteral(" <ann@school.test>"));
            EXPECT_EQ(DecodedField(header, "To:"), name + QStringLiteral(" <parent@home.test>"));
        }
    }
}

TEST_F(CQubSMTPMessageTest, TypedTextCannotAddAHeaderOrARecipient)
{
    message.m_subject = QStringLiteral("Hi\r\nBcc: evil@x.test");
    message.m_from.m_name = QStringLiteral("Ann\r\nBcc: evil@x.test");
    message.m_to[0].m_name = QStringLiteral("Mr \"Quote\"");
    const QByteArray header = message.GetHeader();
    // The typed line break survives only as =0D=0A inside the encoded word, so no new line can
    // begin with Bcc.
    EXPECT_FALSE(header.contains("\nBcc"));
    EXPECT_TRUE(header.contains("Subject: =?iso-8859-1?Q?Hi=0D=0ABcc:=20evil@x.test?=\r\n"));
    // A name is encoded more strictly than a subject: the colon, the at sign and the dot are
    // escaped here but stay as they are in the subject above.
    EXPECT_TRUE(header.contains("From: =?utf-8?Q?Ann=0D=0ABcc=3A=20evil=40x=2Etest?= <ann@school.test>\r\n"));
    // A quote inside the name makes the name an encoded word instead of a quoted string.
    EXPECT_TRUE(header.contains("To: =?utf-8?Q?Mr=20=22Quote=22?= <parent@home.test>\r\n"));

    // Extra headers go out as given, with no encoding to absorb a line break, so GetHeader refuses
    // such a line with an exception.
    message.m_extraHeaders = QStringList{QStringLiteral("X-A: 1\r\nBcc: evil@x.test")};
    EXPECT_EQ(ErrorOf([&] { message.GetHeader(); }), CQubSMTPException::InvalidHeader);
}

TEST_F(CQubSMTPMessageTest, AttachmentNamesThatAreNotPlainGoOutInTheRfc2231Form)
{
    message.AddBodyPart(Attachment(File(QStringLiteral("r\u00e9sum\u00e9 \"1\".htm"), "")));
    // No text was set, so the attachment is the first child; with a text it would be the second.
    const QByteArray header = message.m_rootPart.GetChildBodyPart(0)->GetHeader();
    // This line is exactly 78 characters with its semicolon, so the digit 1 moves to the next
    // section. Only section 0 carries the character set.
    EXPECT_TRUE(header.contains("Content-Type: application/octet-stream; name*0*=utf-8''r%C3%A9sum%C3%A9%20%22;\r\n"
                                " name*1*=1%22.htm\r\n"));
    // The line has 76 characters here. The next quote needs three as %22 and would make 79, so it
    // moves on whole.
    EXPECT_TRUE(header.contains("Content-Disposition: attachment; filename*0*=utf-8''r%C3%A9sum%C3%A9%20%221;\r\n"
                                " filename*1*=%22.htm\r\n"));
}

// A name too long for its line goes out in RFC 2231 sections that fill the field's line
// and a folded one, cut between characters; the rest of the part is as before.
TEST_F(CQubSMTPMessageTest, ALongAttachmentNameIsCutIntoSectionsOfAtMost78Characters)
{
    message.AddBodyPart(Attachment(File(QStringLiteral("M\u00fcller-L\u00fcdenscheidt, Zo\u00eb Anneliese.html"), "x")));
    EXPECT_TRUE(message.GetData().endsWith(
        "\r\n\r\n--ROOT\r\n"
        "Content-Type: application/octet-stream; name*0*=utf-8''M%C3%BCller-L%C3%BCden;\r\n"
        " name*1*=scheidt%2C%20Zo%C3%AB%20Anneliese.html\r\n"
        "Content-Transfer-Encoding: base64\r\n"
        "Content-Disposition: attachment; filename*0*=utf-8''M%C3%BCller-L%C3%BCdensch;\r\n"
        " filename*1*=eidt%2C%20Zo%C3%AB%20Anneliese.html\r\n\r\n"
        "eA=="
        "\r\n--ROOT--"));
}

// Whatever its length and script, a name's header lines stay within 78 characters, its
// sections are numbered from 0 and put back together give the name; a name that fits
// its line keeps the one parameter.
TEST_F(CQubSMTPMessageTest, AttachmentNamesOfAnyLengthKeepTheirLinesShortAndComeBackWhole)
{
    // The value of parameter `name` of `field`: its sections joined and decoded.
    const auto value = [](const QByteArray& header, const QByteArray& field, const QByteArray& name) {
        const QByteArray unfolded = QByteArray(header).replace("\r\n ", " ");
        const qsizetype at = unfolded.indexOf(field);
        const QByteArray line = unfolded.mid(at, unfolded.indexOf("\r\n", at) - at);
        // The groups are the parameter's name, its section number, the star that marks
        // percent-encoding, an optional quote and the value; the same quote, or none, must close
        // the value.
        static const QRegularExpression section(QStringLiteral("(\\w+)(?:\\*(\\d+))?(\\*)?=(\"?)([^\";]*)\\4"));
        QByteArray joined;
        int next = 0;
        bool encoded = false;
        for (const QRegularExpressionMatch& match : section.globalMatch(QString::fromLatin1(line))) {
            // The whole word is compared, so "name" does not pick up "filename".
            if (match.captured(1).toLatin1() != name)
                continue;
            // A parameter without a number counts as section 0. Counting along makes a gap, a
            // repeat or a wrong order fail.
            EXPECT_EQ(match.captured(2).isEmpty() ? 0 : match.captured(2).toInt(), next++);
            encoded = encoded || !match.captured(3).isEmpty();
            joined += match.captured(5).toLatin1();
        }
        if (!encoded)
            return QString::fromLatin1(joined);
        EXPECT_TRUE(joined.startsWith("utf-8''"));
        // The 7 characters skipped are the prefix utf-8'' checked just above.
        return QString::fromUtf8(QByteArray::fromPercentEncoding(joined.mid(7)));
    };
    // Each name, and whether it is cut into sections.
    const std::pair<QString, bool> names[] = {{QStringLiteral("report.htm"), false},
        {QStringLiteral("Ann_Marie_Lees_Report_Card.html"), false}, // 78 characters on its line
        {QStringLiteral("Ann_Marie_Leest_Report_Card.html"), true},
        {QString(200, QLatin1Char('a')) + QStringLiteral(".htm"), true},
        {QStringLiteral("\u00c9l\u00e9onore ").repeated(20) + QStringLiteral(".html"), true},
        {QStringLiteral("\u6210\u7e3e\u8868").repeated(12), true}, {QStringLiteral("a\U0001F600").repeated(30), true},
        {QStringLiteral("Lee, \"Ann\" ").repeated(8), true}};
    for (const auto& [name, cut] : names) {
        CQubSMTPBodyPart part = Attachment(File(QStringLiteral("file"), ""));
        // The header takes the name from the title and not from the file, so names can be tried
        // that a file system might refuse.
        part.m_title = name;
        part.m_parent = &message.m_rootPart;
        const QByteArray header = part.GetHeader();
        for (const QByteArray& line : header.split('\n'))
            EXPECT_LE(line.size(), 79) << line.constData();
        EXPECT_EQ(value(header, "Content-Type:", "name"), name);
        EXPECT_EQ(value(header, "Content-Disposition:", "filename"), name);
        // This also matches "filename*0", so one cut field is enough. The 32-character name makes
        // 79 on the Content-Type line but only 76 on the Content-Disposition line.
        EXPECT_EQ(header.contains("name*0"), cut) << header.constData();
    }
}

TEST_F(CQubSMTPMessageTest, TheBodyGoesOutInTheDeclaredCharsetOrUtf8)
{
    message.SetMime(true);
    message.SetTextBody(QStringLiteral("caf\u00e9"));
    // No Date line stands between the encoding and the body, so this is the header of the text
    // part and not that of the message.
    EXPECT_TRUE(message.GetData().contains("charset=iso-8859-1\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\ncaf=E9"));
    message.SetTextBody(QStringLiteral("5 \u20ac"));
    // The euro sign is not in iso-8859-1, so this text goes out as utf-8 in three bytes.
    EXPECT_TRUE(message.GetData().contains("charset=utf-8\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n5 =E2=82=AC"));
}

TEST_F(CQubSMTPMessageTest, MimeShapes)
{
    CQubSMTPMessage fresh;
    fresh.SetMime(false);
    EXPECT_EQ(fresh.m_rootPart.GetContentType(), QStringLiteral("text/plain"));
    EXPECT_EQ(fresh.m_rootPart.GetNumberOfChildBodyParts(), 0);

    message.SetCharset(QStringLiteral("windows-1252"));
    message.SetTextBody(QStringLiteral("one\ntwo"));
    // The text and character set given before the switch move to a new first child, and the root's
    // own text becomes the notice.
    message.SetMime(true);
    EXPECT_EQ(message.m_rootPart.GetContentType(), QStringLiteral("multipart/mixed"));
    EXPECT_EQ(message.m_rootPart.GetText(), QStringLiteral("This is a multi-part message in MIME format"));
    ASSERT_EQ(message.m_rootPart.GetNumberOfChildBodyParts(), 1);
    const CQubSMTPBodyPart* text = message.m_rootPart.GetChildBodyPart(0);
    EXPECT_EQ(text->GetText(), QStringLiteral("one\r\ntwo"));
    EXPECT_EQ(text->GetCharset(), QStringLiteral("windows-1252"));

    CQubSMTPMessage plain;
    plain.SetTextBody(QStringLiteral("text"));
    // The file need not exist, as it is read only when the data is built. The title is what
    // follows the last backslash, on every platform.
    plain.AddBodyPart(Attachment(QStringLiteral("C:\\Marklow\\Reports\\Lee, Ann.htm")));
    EXPECT_TRUE(plain.m_mime);
    ASSERT_EQ(plain.m_rootPart.GetNumberOfChildBodyParts(), 2);
    EXPECT_EQ(plain.m_rootPart.GetChildBodyPart(0)->GetText(), QStringLiteral("text"));
    const CQubSMTPBodyPart* attached = plain.m_rootPart.GetChildBodyPart(1);
    EXPECT_EQ(attached->m_title, QStringLiteral("Lee, Ann.htm"));
    EXPECT_EQ(attached->GetContentType(), QStringLiteral("application/octet-stream"));
}

TEST_F(CQubSMTPMessageTest, AnEmptyAttachmentHasAHeaderAndAnEmptyBody)
{
    message.AddBodyPart(Attachment(File(QStringLiteral("empty.bin"), "")));
    // Of the three line ends one closes the last header line, one is the blank line and one
    // belongs to the boundary; the body adds nothing.
    EXPECT_TRUE(message.GetData().endsWith("filename=\"empty.bin\"\r\n\r\n\r\n--ROOT--"));
}

TEST_F(CQubSMTPMessageTest, AnAttachmentThatCannotBeReadFailsTheMessage)
{
    // Adding the part succeeds, since this stands outside the try block; the missing file is
    // reported by GetData.
    message.AddBodyPart(Attachment(QDir(env.dir()).filePath(QStringLiteral("missing.htm"))));
    try {
        message.GetData();
        FAIL() << "no error";
    } catch (const CQubSMTPException& error) {
        EXPECT_EQ(std::uint32_t(error.m_hr), 0x80070002u);
        EXPECT_TRUE(error.GetErrorText().contains(QStringLiteral("missing.htm")));
    }
}

TEST_F(CQubSMTPMessageTest, AddressesAreChecked)
{
    // Each address breaks one rule: a blank, a second at sign, a line break, angle brackets,
    // nothing before or after the at sign, a comma, a null character and a letter outside ASCII.
    const QString bad[] = {QStringLiteral("a b@c.test"), QStringLiteral("a@b@c.test"), QStringLiteral("a\r\n@c.test"),
                           QStringLiteral("<a@c.test>"), QStringLiteral("@c.test"), QStringLiteral("a@"),
                           QStringLiteral("a,b@c.test"), QString(QStringLiteral("a@c.test")) + QChar(0),
                           QStringLiteral("\u00e9@c.test")};
    for (const QString& address : bad)
        EXPECT_FALSE(CQubSMTPAddress::IsValidAddress(address)) << address.toStdString();
    EXPECT_TRUE(CQubSMTPAddress::IsValidAddress(QStringLiteral("first.last+7b@school.example")));

    EXPECT_EQ(ErrorOf([&] { message.CheckAddresses(); }), 0u);
    // Blind copies are checked like the other recipients; the line break in this one would start a
    // second RCPT command.
    message.m_bcc = {CQubSMTPAddress(QString(), QStringLiteral("x@y.test>\r\nRCPT TO:<evil@x.test"))};
    EXPECT_EQ(ErrorOf([&] { message.CheckAddresses(); }), CQubSMTPException::InvalidAddress);
    // The bad address goes first, so that only the lack of recipients can cause the next error.
    message.m_bcc.clear();
    message.m_to.clear();
    EXPECT_EQ(ErrorOf([&] { message.CheckAddresses(); }), CQubSMTPException::InvalidAddress);
}

TEST(CQubSMTPBodyPartTest, LineEndsAndDotStuffing)
{
    CQubSMTPBodyPart part;
    part.SetText(QStringLiteral("a\rb\nc\r\nd"));
    EXPECT_EQ(part.GetText(), QStringLiteral("a\r\nb\r\nc\r\nd"));
    // Only a dot at the start of a line is doubled, also when another follows it: "..d" becomes
    // "...d". A second pass would add more dots, so a text must go through once.
    EXPECT_EQ(CQubSMTPBodyPart::StuffDots(".a\r\n.\r\nb.c\r\n..d"), "..a\r\n..\r\nb.c\r\n...d");
    EXPECT_EQ(CQubSMTPBodyPart::CreateBoundary().size(), 36);
}
