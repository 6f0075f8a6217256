/*
 * Builds one header field word by word while tracking the column, so that it knows when to fold.
 * AddWord() is the one place that appends text; AddEncoded() and AddParameter() cut long values
 * into pieces that suit the room left and pass them to it. Where a piece was measured for a fresh
 * line, they set m_foldNext first, so that AddWord() breaks the line where they assumed it would.
 */
#include "net/mail/MailHeaderLine.h"

#include "net/mail/CMailQEncoder.h"
#include "net/mail/MailCharset.h"
#include "net/mail/MailHeaderText.h"

#include <algorithm>

namespace {

// Counted without the CRLF.
constexpr qsizetype kLineLimit = 78;
constexpr qsizetype kEncodedWordLimit = 75;

// A piece of text and its encoded word.
struct Piece {
    QByteArray word;
    // Counted in the source text's UTF-16 units, not in characters of `word`, since the caller
    // moves on through the text by it.
    qsizetype length = 0;
};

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
    const qsizetype first = MailHeaderText::CharacterLength(text, from);
    Piece piece{EncodedWord(QStringView(text).sliced(from, first), charset, phrase), first};
    while (from + piece.length < text.size()) {
        const qsizetype length = piece.length + MailHeaderText::CharacterLength(text, from + piece.length);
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

// The first word has to share its line with the field name, so there the column counts; a later
// word can move to a folded line and may have up to 77 characters.
bool MailHeaderLine::Fits(qsizetype size) const
{
    return size <= kLineLimit - 1 - (m_hasWord ? 0 : m_column);
}

void MailHeaderLine::AddWord(const QByteArray& word)
{
    // The first word never folds, as that would leave the field name alone on its line. At column
    // 70 a word of 7 stays and ends at 78; a word of 8 would reach 79 and folds, leaving the
    // column at 9.
    const bool fold = m_hasWord && (m_foldNext || m_column + 1 + word.size() > kLineLimit);
    m_text += fold ? "\r\n " : " ";
    m_text += word;
    m_column = (fold ? 1 : m_column + 1) + word.size();
    m_hasWord = true;
    m_foldNext = false;
}

void MailHeaderLine::AddEncoded(const QString& text, const QByteArray& charset, bool phrase)
{
    // The set is settled once for the whole text, so that all its words declare the same one even
    // if some pieces would fit the requested set.
    const QByteArray set = MailCharset::Encode(text, charset).charset;
    qsizetype from = 0;
    // Runs at least once, so an empty text still gives one encoded word.
    do {
        bool folded = m_hasWord && m_foldNext;
        Piece piece = LongestPiece(text, from, set, phrase, Room(folded));
        // Not even one character fits behind the words on this line, so the piece is measured
        // again with a folded line's room. If no word stands yet, folding is not possible and the
        // long word stays.
        if (piece.word.size() > Room(folded) && m_hasWord && !folded) {
            folded = true;
            m_foldNext = true;
            piece = LongestPiece(text, from, set, phrase, Room(folded));
        }
        AddWord(piece.word);
        from += piece.length;
    } while (from < text.size());
}

void MailHeaderLine::AddParameter(const char* name, const QString& value, const QByteArray& after)
{
    const QByteArray whole = MailHeaderText::Parameter(name, value) + after;
    if (!m_hasWord || m_column + 1 + whole.size() <= kLineLimit) {
        AddWord(whole);
        return;
    }
    const MailHeaderText::ParameterValue pieces = MailHeaderText::Characters(value);
    const QByteArray close = pieces.plain ? "\"" : "";
    qsizetype from = 0;
    for (int section = 0; from < pieces.characters.size(); ++section) {
        QByteArray word = MailHeaderText::SectionStart(name, section, pieces.plain);
        // Beside the section's characters: its close and the ";" (or `after`) behind it.
        const qsizetype fixed = word.size() + close.size() + std::max<qsizetype>(1, after.size());
        // Folds when the section could not hold even its first character on this line.
        if (m_column + 1 + fixed + pieces.characters[from].size() > kLineLimit)
            m_foldNext = true;
        // At column 30, a plain value with the start name*0=" has fixed = 8 + 1 + 1 = 10, so 78 -
        // 1 - 30 - 10 = 37 characters fit; the section with its quote and ";" then ends exactly at
        // column 78.
        const qsizetype room = kLineLimit - 1 - (m_foldNext ? 0 : m_column) - fixed;
        qsizetype used = 0;
        // Takes one character whatever the room, so that each section moves on. An entry is a
        // whole character, so an escape such as %C3%A9 is never split between sections.
        do {
            used += pieces.characters[from].size();
            word += pieces.characters[from++];
        } while (from < pieces.characters.size() && used + pieces.characters[from].size() <= room);
        AddWord(word + close + (from < pieces.characters.size() ? QByteArray(";") : after));
    }
}
