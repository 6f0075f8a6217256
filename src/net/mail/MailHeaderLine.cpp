#include "net/mail/MailHeaderLine.h"

#include "net/mail/CMailQEncoder.h"
#include "net/mail/MailCharset.h"

#include <algorithm>

namespace {

constexpr qsizetype kLineLimit = 78;
constexpr qsizetype kEncodedWordLimit = 75;

// A piece of text and its encoded word.
struct Piece {
    QByteArray word;
    qsizetype length = 0;
};

// 2 for a surrogate pair at `at`, so that no character is cut in two.
qsizetype CharacterLength(const QString& text, qsizetype at)
{
    if (at + 1 < text.size() && text.at(at).isHighSurrogate() && text.at(at + 1).isLowSurrogate())
        return 2;
    return std::min<qsizetype>(1, text.size() - at);
}

QByteArray EncodedWord(QStringView text, const QByteArray& charset, bool phrase)
{
    const MailCharset::Encoded encoded = MailCharset::Encode(text.toString(), charset);
    return CMailQEncoder::Encode(encoded.bytes, encoded.charset, phrase);
}

// The longest piece of `text` from `from` whose word has at most `room` characters; at
// least one character, however long its word. Each longer piece is encoded whole, so a
// character set that shifts between modes is measured as it is sent.
Piece LongestPiece(const QString& text, qsizetype from, const QByteArray& charset, bool phrase, qsizetype room)
{
    const qsizetype first = CharacterLength(text, from);
    Piece piece{EncodedWord(QStringView(text).sliced(from, first), charset, phrase), first};
    while (from + piece.length < text.size()) {
        const qsizetype length = piece.length + CharacterLength(text, from + piece.length);
        QByteArray word = EncodedWord(QStringView(text).sliced(from, length), charset, phrase);
        if (word.size() > room)
            break;
        piece = {std::move(word), length};
    }
    return piece;
}

} // namespace

MailHeaderLine::MailHeaderLine(const QByteArray& start)
    : m_text(start), m_column(start.size())
{
}

qsizetype MailHeaderLine::Room(bool folded) const
{
    const qsizetype used = folded ? 0 : m_column;
    return std::min(kEncodedWordLimit, kLineLimit - used - 1);
}

bool MailHeaderLine::Fits(qsizetype size) const
{
    return size <= kLineLimit - 1 - (m_hasWord ? 0 : m_column);
}

void MailHeaderLine::AddWord(const QByteArray& word)
{
    const bool fold = m_hasWord && (m_foldNext || m_column + 1 + word.size() > kLineLimit);
    m_text += fold ? "\r\n " : " ";
    m_text += word;
    m_column = (fold ? 1 : m_column + 1) + word.size();
    m_hasWord = true;
    m_foldNext = false;
}

void MailHeaderLine::AddEncoded(const QString& text, const QByteArray& charset, bool phrase)
{
    const QByteArray set = MailCharset::Encode(text, charset).charset;
    qsizetype from = 0;
    do {
        bool folded = m_hasWord && m_foldNext;
        Piece piece = LongestPiece(text, from, set, phrase, Room(folded));
        if (piece.word.size() > Room(folded) && m_hasWord && !folded) {
            folded = true;
            m_foldNext = true;
            piece = LongestPiece(text, from, set, phrase, Room(folded));
        }
        AddWord(piece.word);
        from += piece.length;
    } while (from < text.size());
}
