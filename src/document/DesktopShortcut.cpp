/*
 * Builds a desktop entry as text and writes it as an executable file. Write takes the program's
 * path from Current, whose single Environment is shared by all callers, while the folder, name and
 * class file come from the caller. Names and arguments pass through the escaping helpers first.
 */
#include "document/DesktopShortcut.h"

#include "platform/AtomicFile.h"
#include "platform/Prompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

// A value of a desktop entry: backslashes and line breaks escaped.
QString EntryValue(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

// One argument of the Exec key: quoted, with the characters that the quoting rules
// reserve escaped, and '%' doubled so that it is not taken for a field code.
QString ExecArgument(const QString& text)
{
    // Two layers of escaping apply: the quoting here, then EntryValue on the result. A '$' becomes
    // \$ and then \\$, and a single backslash ends up as four. Swapping the layers would give
    // other text.
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            out += QLatin1Char('%');
        out += c;
    }
    out += QLatin1Char('"');
    return EntryValue(out);
}

QString ProgramPath()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    // With no application object there is no file path to ask for, so the entry gets the bare
    // program name.
    return QStringLiteral("marklow");
}

DesktopShortcut::Environment DefaultEnvironment()
{
    DesktopShortcut::Environment env;
    env.desktopFolder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    env.menuFolder = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    env.program = ProgramPath();
    return env;
}

} // namespace

DesktopShortcut::Choice DesktopShortcut::AskThroughPrompt(Prompt* prompt)
{
    Choice choice;
    if (!prompt)
        return choice;
    const Prompt::Answer answer = prompt->Ask(QStringLiteral("Shortcut"),
        QStringLiteral("Do you wish to place an icon for this class on your desktop or in the Start menu?"),
        Prompt::Icon::Question, Prompt::Buttons::YesNo);
    choice.accepted = answer == Prompt::Answer::Yes;
    return choice;
}

DesktopShortcut::Environment& DesktopShortcut::Current()
{
    // Filled on the first call and kept from then on. A first call before the application object
    // exists therefore keeps the bare program name until someone assigns another through the
    // reference.
    static Environment env = DefaultEnvironment();
    return env;
}

QString DesktopShortcut::EntryFileName(const QString& name)
{
    QString file = name;
    for (QChar& c : file) {
        // "Math 3/4" becomes "Math 3-4.desktop"; a '/' left in would be read as a folder.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20)
            c = QLatin1Char('-');
    }
    return file + QStringLiteral(".desktop");
}

bool DesktopShortcut::Write(const QString& folder, const QString& name, const QString& classPath)
{
    // An empty folder is refused first, because QDir takes an empty path as the current directory.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    const QString path = QDir(folder).filePath(EntryFileName(name));
    // All three texts go in with one arg call, so a "%2" inside a class name is not taken for a
    // placeholder.
    const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\nName=%1\nExec=%2 %3\nTerminal=false\n")
                              .arg(EntryValue(name), ExecArgument(Current().program), ExecArgument(classPath));
    QString error;
    if (!AtomicFile::Write(path, entry.toUtf8(), &error))
        return false;
    // Desktops start only entries that are executable.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return true;
}
