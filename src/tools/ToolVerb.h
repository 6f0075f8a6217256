#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class ToolRun;

// The text that `help VERB` prints: fixed, or written when asked, for a help that names
// what the program is put together with (its report kinds), which a verb's registration
// comes before.
class ToolHelp
{
public:
    ToolHelp(QString text) : m_text(std::move(text)) {}
    ToolHelp(QString (*write)()) : m_write(write) {}
    QString Text() const { return m_write ? m_write() : m_text; }

private:
    QString m_text;
    QString (*m_write)() = nullptr;
};

// One verb of marklow-tool: its name, a one-line synopsis of its arguments, the text that
// `marklow-tool help VERB` prints, and the function that runs it. A verb returns the
// tool's exit code (ToolRun names them).
struct ToolVerb {
    QString name;
    QString synopsis;
    ToolHelp help;
    std::function<int(ToolRun&)> run;
};

// Adds a verb to the tool's table when the program starts. Each verb's file holds one
// static registration, so adding a verb touches no other file:
//   static const ToolVerbRegistration registration({QStringLiteral("dump"), ..., &Dump});
// (The tool's sources are linked into the program directly, so these are never dropped.)
class ToolVerbRegistration
{
public:
    explicit ToolVerbRegistration(ToolVerb verb);
};
