#pragma once

#include <QByteArray>
#include <QString>

// One header field as it goes out: words joined by blanks, and a word that would carry its
// line past 78 characters put on a folded line of its own. A text that cannot stand as it
// is goes in as RFC 2047 encoded words of at most 75 characters, cut between characters,
// so that no line of the header nears the 998 an SMTP server accepts.
class MailHeaderLine
{
public:
    // `start`: the field's name and colon, such as "Subject:".
    explicit MailHeaderLine(const QByteArray& start);

    // A word that stands whole, such as an address.
    void AddWord(const QByteArray& word);
    // `text` in `charset` (UTF-8 when the set cannot hold it), as one or more "Q" words.
    // `phrase`: for a display name (see CMailQEncoder).
    void AddEncoded(const QString& text, const QByteArray& charset, bool phrase = false);
    // A parameter such as name="report.htm" and `after` (the ";" before a next one, or
    // nothing): whole when it fits on this line, else as RFC 2231 sections (name*0*=...;
    // name*1*=...) that fill this line and folded ones.
    void AddParameter(const char* name, const QString& value, const QByteArray& after);
    // The next word starts a folded line, whatever room this one has left.
    void FoldBeforeNext() { m_foldNext = true; }
    // Whether a word of `size` characters stays within 78 on its line, this or a folded one.
    bool Fits(qsizetype size) const;

    const QByteArray& Text() const { return m_text; }

private:
    // Room for the next word: on this line, or on a folded one when `folded`.
    qsizetype Room(bool folded) const;

    QByteArray m_text;
    qsizetype m_column = 0;
    bool m_hasWord = false;
    bool m_foldNext = false;
};
