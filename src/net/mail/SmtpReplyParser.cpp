#include "net/mail/SmtpReplyParser.h"

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// True when `line` (without its line end, possibly still incomplete) can start a reply
// line: digits where the code stands, then a blank or hyphen.
bool PrefixIsWellFormed(QByteArrayView line)
{
    for (qsizetype i = 0; i < std::min<qsizetype>(line.size(), 3); ++i) {
        if (!IsDigit(line[i]))
            return false;
    }
    return line.size() <= 3 || line[3] == ' ' || line[3] == '-';
}

} // namespace

SmtpReplyParser::Result SmtpReplyParser::Parse(const QByteArray& received)
{
    Result result;
    qsizetype start = 0;
    int code = -1;
    while (start < received.size()) {
        const qsizetype end = received.indexOf('\n', start);
        QByteArrayView line = QByteArrayView(received).sliced(start, (end < 0 ? received.size() : end) - start);
        if (end >= 0 && line.endsWith('\r'))
            line.chop(1);
        if (!PrefixIsWellFormed(line))
            return {Status::Malformed, 0, 0};
        if (end < 0)
            break; // the rest of the line has not arrived
        if (line.size() < 3)
            return {Status::Malformed, 0, 0};
        const int lineCode = (line[0] - '0') * 100 + (line[1] - '0') * 10 + (line[2] - '0');
        if (code >= 0 && lineCode != code)
            return {Status::Malformed, 0, 0};
        code = lineCode;
        start = end + 1;
        if (start > kMaxReply)
            return {Status::TooLong, 0, 0};
        if (line.size() == 3 || line[3] == ' ')
            return {Status::Complete, code, start};
    }
    if (received.size() > kMaxReply)
        return {Status::TooLong, 0, 0};
    return result;
}
