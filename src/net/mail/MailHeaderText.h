#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The pieces of header text that come from callers, checked or encoded so that none of
// them can end a header line early and start another.
class MailHeaderText
{
public:
    // A parameter's value as the pieces that RFC 2231 may cut it between: its characters,
    // as they stand between quotes when the value is plain printable ASCII, else as their
    // UTF-8 bytes with all but the attribute characters percent-encoded.
    struct ParameterValue {
        bool plain = true;
        QList<QByteArray> characters;
    };

    // Throws CQubSMTPException (InvalidHeader) when `value` holds a CR, LF or NUL.
    static QByteArray SingleLine(const QString& value, const char* what);
    // A parameter such as name="report.htm": quoted when the value is plain printable
    // ASCII, else in the RFC 2231 form name*=utf-8''%E2%82%AC.
    static QByteArray Parameter(const char* name, const QString& value);
    static ParameterValue Characters(const QString& value);
    // The length of the character at `at`: 2 for a surrogate pair, so that a text cut
    // between characters cuts none in two; 0 at the end of the text.
    static qsizetype CharacterLength(const QString& text, qsizetype at);
    // The start of RFC 2231 section `section` of a parameter: name*0=" when the value is
    // plain (the section closes with a quote), else name*0*=utf-8'' and then name*1*=.
    static QByteArray SectionStart(const char* name, int section, bool plain);
};
