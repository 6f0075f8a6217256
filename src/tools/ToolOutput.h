#pragma once

#include <QByteArray>
#include <QString>

// The one way the tools write to their standard output and error. What they print holds
// names from class files, profiles and services; a control character in one (an escape
// that moves the cursor, retitles the window or hides what was printed before it) is
// written as "\u001B" instead, so that only text reaches the terminal. Line feeds and tabs
// are the output's own. The same spelling is a JSON escape, so a JSON document stays one.
class ToolOutput
{
public:
    static void Out(const QString& text);
    // A document made for standard output, in UTF-8 (JSON).
    static void Out(const QByteArray& utf8);
    static void Err(const QString& text);

    // The text with every control character but line feed and tab written as \uXXXX.
    static QString Escaped(const QString& text);
};
