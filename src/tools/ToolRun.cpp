/*
 * Carries a verb from its command line to its exit code: Parse sorts the arguments into positional
 * ones, flags and options, the readers turn option texts into numbers, passwords or prompt
 * answers, and Open and Save bracket the work on the class. Parse must come first, since the
 * readers look only at what it stored and would otherwise find no option given. Failures pass
 * through ToolFail, which prints and hands back the exit code, so a caller can return the result
 * of the call directly. Classes are opened on the global application state, which
 * InstallToolServices fills beforehand.
 */
#include "tools/ToolRun.h"

#include "document/CGDoc.h"
#include "platform/AnsiCodec.h"
#include "platform/AppState.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/Profile.h"
#include "platform/TextMeasurer.h"
#include "tools/ToolOutput.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>


int ToolFail(const QString& what, int exitCode)
{
    QString line = what;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Both values go into one arg() call, so a "%1" inside the message is printed as it stands and
    // not filled in.
    ToolOutput::Err(QStringLiteral("%1: %2\n").arg(QCoreApplication::applicationName(), line.simplified()));
    return exitCode;
}

void InstallToolServices(Profile& profile, StderrPrompt& prompt, SecretBackend* keyring)
{
    // The state keeps the addresses of the profile and the prompt, so both must outlive its use.
    AppState& state = AppState::Global();
    state.profile = &profile;
    state.prompt = &prompt;
    state.keyring = keyring;
    state.clock = &Clock::System();
    // The application's switches from the profile, as the program takes them at start-up.
    state.ReadProfile(profile);
}

namespace {

// The message that refuses the first text of the value (named by its key) holding a
// character that a class file cannot hold; empty when every text fits.
QString UnstorableText(const QString& key, const QJsonValue& value)
{
    if (value.isString())
        return AnsiCodec::Refusal(value.toString(), QStringLiteral("\"%1\"").arg(key));
    // Items of an array have no key of their own and are named by the array's: a refused text in
    // {"names": ["A", "B"]} is reported under "names". Members of an object are named by their own
    // keys, however deep they lie.
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray()) {
            if (const QString why = UnstorableText(key, item); !why.isEmpty())
                return why;
        }
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (const QString why = UnstorableText(it.key(), it.value()); !why.isEmpty())
                return why;
        }
    }
    // Numbers, booleans and null hold no text, so they always fit.
    return {};
}

} // namespace

ToolRun::ToolRun(const ToolVerb& verb, const QStringList& arguments, StderrPrompt& prompt)
    : m_verb(verb), m_arguments(arguments), m_prompt(prompt)
{
}

bool ToolRun::Parse(const QStringList& valueOptions, const QStringList& flags)
{
    QStringList unknown;
    for (qsizetype i = 0; i < m_arguments.size(); ++i) {
        const QString& argument = m_arguments[i];
        // A bare "--" counts as positional, like any argument without the two dashes.
        if (!argument.startsWith(QLatin1String("--")) || argument == QLatin1String("--")) {
            m_positional << argument;
            continue;
        }
        const QString name = argument.mid(2);
        if (flags.contains(name)) {
            m_flags << name;
            continue;
        }
        if (!valueOptions.contains(name)) {
            // Unknown options are gathered rather than refused at once, so that one line can name
            // them together. The word after one is then read as an argument of its own, which does
            // no harm because the parse fails anyway.
            unknown << argument;
            continue;
        }
        if (i + 1 >= m_arguments.size()) {
            ToolFail(QStringLiteral("%1 needs a value").arg(argument), UsageError);
            return false;
        }
        // The value is taken as it stands, even when it begins with "--", and the index steps over
        // it: "--row 3 a" stores 3 under "row" and goes on at "a".
        m_options.insert(name, m_arguments[++i]);
    }
    if (unknown.isEmpty())
        return true;
    unknown.removeDuplicates();
    ToolFail(QStringLiteral("%1 takes no option %2").arg(m_verb.name, unknown.join(QStringLiteral(", "))), UsageError);
    return false;
}

QString ToolRun::Option(const QString& name, const QString& fallback) const
{
    // When an option was given more than once, the last value counts. An option given with an
    // empty value yields that empty text, not the fallback.
    return m_options.value(name, fallback);
}

QStringList ToolRun::Options(const QString& name) const
{
    // QMultiHash keeps the values of one key newest first.
    QStringList values = m_options.values(name);
    std::reverse(values.begin(), values.end());
    return values;
}

std::optional<int> ToolRun::Number(const QString& name, const ToolNumber& number, std::optional<int> fallback) const
{
    const QStringList given = Options(name);
    // The fallback is returned without a check against the number's range. Without one, a missing
    // option goes on as an empty text for NumberOf to judge.
    if (given.isEmpty() && fallback)
        return fallback;
    return NumberOf(name, given.isEmpty() ? QString() : given.back(), number);
}

std::optional<std::vector<int>> ToolRun::Numbers(const QString& name, const ToolNumber& number) const
{
    // An option that was not given yields an empty list, which is a success; no value at all means
    // that a text was refused.
    std::vector<int> values;
    for (const QString& text : Options(name)) {
        const std::optional<int> value = NumberOf(name, text, number);
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

std::optional<int> ToolRun::NumberOf(const QString& name, const QString& text, const ToolNumber& number)
{
    const std::optional<int> value = number.Read(text);
    if (!value)
        Refuse(QStringLiteral("--") + name, QLatin1Char('"') + text + QLatin1Char('"'), number);
    return value;
}

bool ToolRun::Storable(const QString& text, const QString& where)
{
    const QString why = AnsiCodec::Refusal(text, where);
    if (!why.isEmpty())
        ToolFail(why, Stopped);
    return why.isEmpty();
}

bool ToolRun::Storable(const QJsonValue& value, const QString& where)
{
    const QString why = UnstorableText(QString(), value);
    // The key inside the message already names the field, so `where` only goes in front of it.
    if (!why.isEmpty())
        ToolFail(where + why, Stopped);
    return why.isEmpty();
}

bool ToolRun::OptionsStorable(const QStringList& names) const
{
    for (const QString& name : names) {
        for (const QString& text : Options(name)) {
            if (!Storable(text, QStringLiteral("--") + name))
                return false;
        }
    }
    return true;
}

std::optional<QByteArray> ToolRun::ReadInput(const QString& path)
{
    QFile file(path);
    if (!OpenInput(file))
        return std::nullopt;
    // An empty file gives empty bytes, which differ from the missing value of a file that did not
    // open.
    return file.readAll();
}

bool ToolRun::OpenInput(QFile& file)
{
    if (file.open(QIODevice::ReadOnly))
        return true;
    Fail(file.fileName() + QStringLiteral(": ") + file.errorString());
    return false;
}

std::unique_ptr<CGDoc> ToolRun::Open(const QString& path)
{
    auto doc = std::make_unique<CGDoc>(AppState::Global());
    if (doc->OnOpenDocument(path)) {
        MeasureAsTheGrid(*doc);
        return doc;
    }
    Fail(path + QStringLiteral(": ") + (doc->LastError().isEmpty() ? QStringLiteral("not opened") : doc->LastError()));
    return nullptr;
}

void ToolRun::MeasureAsTheGrid(CGDoc& doc)
{
    // Static because the class keeps a pointer to it after this call returns.
    static const FixedWidthMeasurer gridFont(kCharWidths.grid);
    doc.m_charWidths = kCharWidths;
    // Set after the widths are copied, since that copy replaces the whole structure, its font
    // included.
    doc.m_charWidths.font = &gridFont;
}

int ToolRun::Save(CGDoc& doc, const QString& path)
{
    // A verb changes the subject it names, not only the one the class shows, which is all
    // File Save works out: every subject whose grades the run left out of date is
    // calculated first, as the window calculates the subject a command changed.
    if (doc.IsModified()) {
        for (const auto& subject : doc.m_subjects)
            doc.CalculateGrades(subject.get(), false);
    }
    if (doc.OnSaveDocument(path))
        return Done;
    return Fail(path + QStringLiteral(": ") + doc.LastError());
}

int ToolRun::Write(const QString& path, const QByteArray& bytes)
{
    QString error;
    if (AtomicFile::Write(path, bytes, &error))
        return Done;
    return Fail(path + QStringLiteral(": ") + error);
}

int ToolRun::Fail(const QString& what)
{
    return ToolFail(what, Failed);
}

int ToolRun::SaveProfile(Profile& profile, const QString& lost)
{
    if (profile.Sync())
        return Done;
    return ToolFail(
        QStringLiteral("the profile %1 cannot be written; %2 (%3)").arg(profile.FileName(), lost, profile.SyncError()), Failed);
}

int ToolRun::Usage() const
{
    const QString command = QStringList{QCoreApplication::applicationName(), m_verb.name, m_verb.synopsis}.join(QLatin1Char(' '));
    return ToolFail(QStringLiteral("usage: ") + command.simplified(), UsageError);
}

int ToolRun::Refuse(const QString& name, const QString& given, const ToolNumber& number)
{
    return ToolFail(QStringLiteral("%1 must be %2, not %3").arg(name, number.Rule(), given), UsageError);
}

std::optional<QString> ToolRun::PasswordFrom(const QString& option)
{
    const QString path = Option(option);
    if (path.isEmpty())
        return QString();
    const std::optional<QByteArray> bytes = ReadInput(path);
    if (!bytes)
        return std::nullopt;
    // Splitting an empty file still gives one empty piece, so front() is valid and the password is
    // empty. "abc\r\nnote" gives "abc"; spaces in the line are kept.
    return QString::fromUtf8(bytes->split('\n').front()).remove(QLatin1Char('\r'));
}

bool ToolRun::ScriptAnswers()
{
    const QString given = Option(QStringLiteral("answers"));
    if (given.isEmpty())
        return true;
    QList<bool> answers;
    for (const QString& answer : given.split(QLatin1Char(','))) {
        // The match is exact: "Yes", or the empty item in "yes,,no", is refused.
        if (answer != QLatin1String("yes") && answer != QLatin1String("no")) {
            ToolFail(QStringLiteral("--answers takes yes or no, not \"%1\"").arg(answer), UsageError);
            Usage();
            return false;
        }
        answers.append(answer == QLatin1String("yes"));
    }
    // Reached only when the whole list is valid, so a refused list leaves the prompt as it was.
    m_prompt.ScriptAnswers(answers);
    return true;
}
