#pragma once

#include "model/GridCharWidths.h"
#include "tools/StderrPrompt.h"
#include "tools/ToolNumber.h"
#include "tools/ToolVerb.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class CGDoc;
class Profile;
class QFile;
class QJsonValue;
class SecretBackend;

// One run of a verb: its arguments split into positional ones and "--name value" options,
// the prompt that answers the class's questions, and the steps every verb shares (open a
// class as File Open does, save it as File Save does, fail with one line on stderr).
class ToolRun
{
public:
    enum ExitCode { Done = 0, Failed = 1, UsageError = 2, Stopped = 3 };

    ToolRun(const ToolVerb& verb, const QStringList& arguments, StderrPrompt& prompt);

    // Splits the arguments; false when an option is not one of `valueOptions` or `flags`
    // (after one line naming every such option) or a value is missing (after a line naming
    // the option). The caller then prints the usage line. An option in `valueOptions` may
    // be given more than once.
    bool Parse(const QStringList& valueOptions, const QStringList& flags = {});

    const QStringList& Positional() const { return m_positional; }
    QString Option(const QString& name, const QString& fallback = QString()) const;
    QStringList Options(const QString& name) const;
    bool Flag(const QString& name) const { return m_flags.contains(name); }
    // Option `name` read as `number`; `fallback` when the option is not given (none: it
    // must be given). Nothing after a usage line that names the option.
    std::optional<int> Number(const QString& name, const ToolNumber& number, std::optional<int> fallback = std::nullopt) const;
    // Every value of option `name`, which may be given more than once, read as `number`.
    // Nothing after a usage line that names the option and the value refused.
    std::optional<std::vector<int>> Numbers(const QString& name, const ToolNumber& number) const;
    // `text`, the value of option `name` or one item of its list, read as `number`: the
    // one place where every number an option gives is read. Nothing after a usage line
    // that names the option.
    static std::optional<int> NumberOf(const QString& name, const QString& text, const ToolNumber& number);

    // The bytes of a file the run reads (an operations list, a form, a password); nothing
    // after a failure line.
    std::optional<QByteArray> ReadInput(const QString& path);
    // Opens `file` for reading as a stream (a file to import); false after a failure line.
    bool OpenInput(QFile& file);

    // Opens a class file; null after a failure line. Its cell widths count in characters
    // as MeasureAsTheGrid sets them.
    std::unique_ptr<CGDoc> Open(const QString& path);
    // Cell widths set in characters of the class count in kCharWidths, and texts that size a
    // cell measure kCharWidths.grid a character, as in the program's grid.
    static void MeasureAsTheGrid(CGDoc& doc);
    // The widths of "Y" in the grid font of a window on a screen over 1000 pixels wide and
    // in its small bold font (Arial of 10 points at 96 dots per inch), which the tool has no
    // screen to measure.
    static constexpr GridCharWidths kCharWidths{9, 7};
    // Saves the class as File Save does; a class the run changed has the grades of every
    // subject that is out of date calculated first, whichever subject the verb worked on.
    int Save(CGDoc& doc, const QString& path);

    // The password in the first line of the file the option names: empty without the
    // option, none after a failure line when the file cannot be read.
    std::optional<QString> PasswordFrom(const QString& option);

    // Writes bytes to a file atomically (never a partial file); Done or Failed.
    int Write(const QString& path, const QByteArray& bytes);

    int Fail(const QString& what);
    // Writes what the run changed in the profile: Done, or Failed after the line that names
    // the profile and says what `lost` is ("the names are not stored"). Every verb's change
    // of a setting is checked here, so none is reported done while the file keeps the old.
    static int SaveProfile(Profile& profile, const QString& lost);
    int Usage() const;
    // A value that is not what `number` asks: one usage line naming it (an option
    // "--row", an operation's field), what it should be and what was given, as written.
    static int Refuse(const QString& name, const QString& given, const ToolNumber& number);
    // Whether `text`, given by `where` (an option "--journal", a field "\"name\""), can be
    // stored in a class file; false after the message that refuses its first character a
    // class file cannot hold, as the program's fields refuse it (exit code Stopped): a text
    // is never stored with "?" in its place. Empty `where` names nothing.
    static bool Storable(const QString& text, const QString& where);
    // The same for every text of a JSON value, each named by the key that holds it after
    // `where` ("operation 2: ").
    static bool Storable(const QJsonValue& value, const QString& where = QString());
    // The same for every value of the options named.
    bool OptionsStorable(const QStringList& names) const;
    // A core operation stopped at a message the teacher would have seen: the prompt has
    // already printed it on stderr.
    int Stop() const { return Stopped; }

    // Scripts the prompt's answers from "--answers yes,no,..." (in turn, the last one
    // repeating); false after a line naming the answer that is neither and the usage line.
    bool ScriptAnswers();

    StderrPrompt& Prompt() { return m_prompt; }

private:
    const ToolVerb& m_verb;
    QStringList m_arguments;
    StderrPrompt& m_prompt;
    QStringList m_positional;
    QMultiHash<QString, QString> m_options;
    QStringList m_flags;
};

// Installs the services of a program that runs without a user: the profile, the prompt
// that answers on stderr, the keyring (null: none), the system clock, and the application
// state read from the profile as the program reads it at start-up (AppState::ReadProfile).
void InstallToolServices(Profile& profile, StderrPrompt& prompt, SecretBackend* keyring);

// The one line on stderr with which every failure of the tool ends.
int ToolFail(const QString& what, int exitCode);
