#pragma once

#include <QByteArray>

// Finds where an SMTP reply ends in the bytes received so far. Every line is three
// digits followed by a blank, a hyphen or the line end; the lines of one reply share
// their code, and the first line that does not continue (blank or line end after the
// code) ends it. Anything else is malformed as soon as it is seen.
class SmtpReplyParser
{
public:
    enum class Status { Incomplete, Complete, Malformed, TooLong };
    struct Result {
        Status status = Status::Incomplete;
        int code = 0;
        qsizetype length = 0; // bytes of the complete reply, its last line end included
    };

    // The largest reply accepted.
    static constexpr qsizetype kMaxReply = 65536;

    static Result Parse(const QByteArray& received);
};
