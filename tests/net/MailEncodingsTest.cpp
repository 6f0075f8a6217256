/*
 * Pins down the exact bytes the mail encoders write for bodies, header words and character sets.
 * The longer Base64 inputs come from Bytes(), the others are short literals, so an expected value
 * can be checked by counting. The tests share no state and can run in any order. A refused charset
 * name shows in the exception's code, a replaced one in the name returned beside the bytes.
 */
#include "net/mail/CMailBase64.h"
#include "net/mail/CMailQEncoder.h"
#include "net/mail/CMailQPEncoder.h"
#include "net/mail/CQubSMTPException.h"
#include "net/mail/MailCharset.h"

#include <gtest/gtest.h>

namespace {

// 7 and 256 share no factor, so the low byte of i * 7 repeats only after 256 steps; a count of 256
// or more covers every byte value.
QByteArray Bytes(qsizetype count)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < count; ++i)
        bytes += char(i * 7);
    return bytes;
}

} // namespace

TEST(CMailBase64Test, LinesOf76CharactersAndTheTrailingBreakAfterAFullLastLine)
{
    // 57 bytes are 19 groups of three, so 19 * 4 = 76 characters, and the break makes 78.
    const QByteArray of57 = CMailBase64::Encode(Bytes(57));
    EXPECT_EQ(of57.size(), 78);
    EXPECT_TRUE(of57.endsWith("\r\n"));

    const QByteArray of58 = CMailBase64::Encode(Bytes(58));
    EXPECT_EQ(of58.left(78), of57);
    EXPECT_EQ(of58.mid(78).size(), 4);
    EXPECT_TRUE(of58.endsWith("=="));

    const QByteArray of114 = CMailBase64::Encode(Bytes(114));
    EXPECT_EQ(of114.count("\r\n"), 2);
    EXPECT_TRUE(of114.endsWith("\r\n"));

    // 33 groups and one byte over give 34 * 4 = 136 characters, padding included.
    const QByteArray unbroken = CMailBase64::Encode(Bytes(100), CMailBase64::NoLineBreaks);
    EXPECT_EQ(unbroken.size(), 136);
    EXPECT_FALSE(unbroken.contains('\n'));
}

TEST(CMailBase64Test, PaddingAndDecoding)
{
    EXPECT_EQ(CMailBase64::Encode("a"), "YQ==");
    EXPECT_EQ(CMailBase64::Encode("ab"), "YWI=");
    EXPECT_EQ(CMailBase64::Encode("abc"), "YWJj");
    EXPECT_EQ(CMailBase64::Encode("ab", CMailBase64::NoPadding), "YWI");
    EXPECT_EQ(CMailBase64::Decode("VXNlcm5hbWU6\r\n"), "Username:");
    EXPECT_EQ(CMailBase64::Decode("YW Jj\r\nZA=="), "abcd");
    EXPECT_EQ(CMailBase64::Decode("YWI"), "ab");
    const QByteArray all = Bytes(1000);
    EXPECT_EQ(CMailBase64::Decode(CMailBase64::Encode(all)), all);
}

// A line break of the text is a line break of the body; only a stray CR or LF is encoded,
// and a blank at the end of a line is written so that no transport can strip it.
TEST(CMailQPEncoderTest, KeepsLineBreaksAndBreaksLinesAfter65Characters)
{
    EXPECT_EQ(CMailQPEncoder::Encode("one\r\ntwo\r\n\r\nthree"), "one\r\ntwo\r\n\r\nthree");
    EXPECT_EQ(CMailQPEncoder::Encode("one \r\ntwo\t"), "one=20\r\ntwo=09");
    // LF before CR is no line break, so both are encoded.
    EXPECT_EQ(CMailQPEncoder::Encode("a\rb\nc\n\r"), "a=0Db=0Ac=0A=0D");
    EXPECT_EQ(CMailQPEncoder::Encode(QByteArray(100, 'a')), QByteArray(65, 'a') + "=\r\n" + QByteArray(35, 'a'));
    // The count starts afresh after the text's own break: 66 b's split into 65 and 1.
    EXPECT_EQ(CMailQPEncoder::Encode(QByteArray(100, 'a') + "\r\n" + QByteArray(66, 'b')),
              QByteArray(65, 'a') + "=\r\n" + QByteArray(35, 'a') + "\r\n" + QByteArray(65, 'b') + "=\r\nb");
    EXPECT_EQ(CMailQPEncoder::Encode(QByteArray(65, 'a') + "\r\nb"), QByteArray(65, 'a') + "\r\nb");
    // The blank would stand last before the soft break, so it becomes "=20" and the written line
    // is 64 + 3 + 1 = 68 characters long.
    EXPECT_EQ(CMailQPEncoder::Encode(QByteArray(64, 'a') + " b"), QByteArray(64, 'a') + "=20=\r\nb");
    EXPECT_EQ(CMailQPEncoder::Encode("a b\tc"), "a b\tc");
    EXPECT_EQ(CMailQPEncoder::Encode("x=y \xE9\x7F"), "x=3Dy =E9=7F");
}

TEST(CMailQEncoderTest, EncodesBlanksQuestionMarksAndUnderscores)
{
    EXPECT_EQ(CMailQEncoder::Encode("a b?c_d=", "iso-8859-1"), "=?iso-8859-1?Q?a=20b=3Fc=5Fd=3D?=");
    EXPECT_EQ(CMailQEncoder::Encode("", "iso-8859-1"), "=?iso-8859-1?Q?" "?=");
    EXPECT_EQ(CMailQEncoder::Encode("\r\n\xE9", "utf-8"), "=?utf-8?Q?=0D=0A=E9?=");
}

TEST(CMailQEncoderTest, RefusesACharsetNameThatWouldBreakTheHeader)
{
    // A "?" would end the charset part of the encoded word early, and a CR LF would start a header
    // line of its own.
    for (const QByteArray& charset : {QByteArray("iso-8859-1?Q?x"), QByteArray("a\r\nBcc: x"), QByteArray(51, 'a'), QByteArray()}) {
        try {
            CMailQEncoder::Encode("x", charset);
            // Reached only when Encode returns without throwing.
            ADD_FAILURE() << charset.constData();
        } catch (const CQubSMTPException& error) {
            EXPECT_EQ(error.CodeValue(), CQubSMTPException::QEncoding);
        }
    }
}

TEST(MailCharsetTest, UsesTheNamedSetWhereItHoldsTheTextAndUtf8Elsewhere)
{
    struct Case {
        QString text;
        QByteArray charset;
        QByteArray bytes;
        QByteArray used;
    };
    // The euro sign is 0x80 in windows-1252 but has no place in iso-8859-1, hence the three UTF-8
    // bytes. "\x80" "5" is split since a hex escape would swallow the 5.
    const Case cases[] = {
        {QStringLiteral("caf\u00e9"), "iso-8859-1", "caf\xE9", "iso-8859-1"},
        {QStringLiteral("\u20ac5"), "windows-1252", "\x80" "5", "windows-1252"},
        {QStringLiteral("\u20ac5"), "iso-8859-1", "\xE2\x82\xAC" "5", "utf-8"},
        {QStringLiteral("\u00e9"), "no-such-set", "\xC3\xA9", "utf-8"},
        {QStringLiteral("x"), "x\r\ny", "x", "utf-8"},
    };
    for (const Case& c : cases) {
        const MailCharset::Encoded encoded = MailCharset::Encode(c.text, c.charset);
        EXPECT_EQ(encoded.bytes, c.bytes) << c.charset.constData();
        EXPECT_EQ(encoded.charset, c.used) << c.charset.constData();
    }
}
