/*
 * Turns the text of an option into a position in a list, by number or by name. Option does the
 * matching for a list it knows only through a count and a naming function; SubjectOption uses it
 * on a class's subjects and turns its results into an exit code and a pointer that the class still
 * owns.
 */
#include "tools/ToolChoice.h"

#include "exchange/ExportClass.h"
#include "model/CGBSubject.h"
#include "tools/ToolRun.h"

#include <QRegularExpression>

std::optional<int> ToolChoice::Option(ToolRun& run, const QString& name, const QString& fallback, int count,
    const std::function<QString(int)>& nameOf)
{
    const QString given = run.Option(name, fallback);
    // A text of digits is a number, however long; any other text is a name.
    static const QRegularExpression digits(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
    if (digits.match(given).hasMatch()) {
        const std::optional<int> number = ToolRun::NumberOf(name, given, ToolNumber::Index());
        if (!number)
            return std::nullopt;
        // With three entries, "3" gives 3 and "4" gives 0, the same result as an unmatched name.
        return *number <= count ? *number : 0;
    }
    for (int i = 1; i <= count; ++i) {
        if (nameOf(i) == given)
            return i;
    }
    return 0;
}

std::optional<ToolChoice::Subject> ToolChoice::SubjectOption(ToolRun& run, const ExportClass& cls, bool needed, int& failure)
{
    // Preset for the failure returns below and not reset on success, so callers must test the
    // result before reading it.
    failure = ToolRun::Failed;
    Subject chosen{cls.currentSubject, -1};
    const QString given = run.Option(QStringLiteral("subject"));
    if (!given.isEmpty()) {
        const auto& subjects = *cls.subjects;
        const std::optional<int> s = Option(run, QStringLiteral("subject"), {}, int(subjects.size()),
            [&subjects](int i) { return subjects[std::size_t(i - 1)] ? subjects[std::size_t(i - 1)]->m_name : QString(); });
        if (!s) {
            failure = ToolRun::UsageError;
            return std::nullopt;
        }
        if (*s == 0) {
            run.Fail(QStringLiteral("the class has no subject ") + given);
            return std::nullopt;
        }
        chosen = {subjects[std::size_t(*s - 1)], *s - 1};
    }
    // This also catches an empty slot of the list that was picked by its number.
    if (needed && !chosen.subject) {
        run.Fail(QStringLiteral("the class has no subject"));
        return std::nullopt;
    }
    return chosen;
}
