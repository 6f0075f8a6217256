#pragma once

#include <QByteArray>
#include <QString>

// The pieces of header text that come from callers, checked or encoded so that none of
// them can end a header line early and start another.
class MailHeaderText
{
public:
    // Throws CQubSMTPException (InvalidHeader) when `value` holds a CR, LF or NUL.
    static QByteArray SingleLine(const QString& value, const char* what);
    // A parameter such as name="report.htm": quoted when the value is plain printable
    // ASCII, else in the RFC 2231 form name*=utf-8''%E2%82%AC.
    static QByteArray Parameter(const char* name, const QString& value);
};
